#include "game/framework/sheets/SheetImportTool.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "game/framework/sheets/SheetImportError.h"

namespace BrasselSheets {
namespace fs = std::filesystem;

int SheetImportTool::Run(const std::vector<std::string>& arguments, const SheetTableRegistry& tables,
                         std::ostream& errors) {
    if (arguments.size() < 2 || arguments.size() > 3) {
        errors << "usage: sheet-import <sheet.csv> <table.json> [<table name>]\n";
        return 2;
    }
    const fs::path sheet = arguments[0];
    const fs::path output = arguments[1];
    const std::string tableName = arguments.size() == 3 ? arguments[2] : sheet.stem().string();
    std::error_code ignored;
    fs::remove(output, ignored);

    const SheetTableRegistry::Importer* importer = tables.Find(tableName);
    if (!importer) {
        errors << sheet.string() << ": no table type is named '" << tableName << "' (known:";
        for (const std::string& name : tables.Names()) {
            errors << ' ' << name;
        }
        errors << ")\n";
        return 1;
    }
    std::ifstream in(sheet, std::ios::binary);
    if (!in) {
        errors << sheet.string() << ": cannot be read\n";
        return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();

    std::string json;
    try {
        json = (*importer)(text.str(), sheet.string());
    } catch (const SheetImportError& error) {
        errors << error.what() << '\n';
        return 1;
    }

    fs::path temporary = output;
    temporary += ".partial";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << json;
        if (!out.flush()) {
            errors << output.string() << ": cannot be written\n";
            fs::remove(temporary, ignored);
            return 1;
        }
    }
    fs::rename(temporary, output, ignored);
    if (ignored) {
        errors << output.string() << ": cannot be written (" << ignored.message() << ")\n";
        fs::remove(temporary, ignored);
        return 1;
    }
    return 0;
}

}  // namespace BrasselSheets
