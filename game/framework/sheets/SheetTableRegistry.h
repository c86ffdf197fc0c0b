#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/serial/Json.h"
#include "game/framework/sheets/SheetImporter.h"

namespace BrasselSheets {

// The tables the importer knows, by name (the worksheet file's name without its extension): a closed
// set, so a file's name only ever picks among the table types registered in code.
class SheetTableRegistry {
public:
    // The table's JSON text from the worksheet's CSV text; throws SheetImportError.
    using Importer = std::function<std::string(std::string_view csvText, const std::string& file)>;

    template <class TTable>
    void Register(const std::string& tableName) {
        Register(tableName, [](std::string_view csvText, const std::string& file) {
            return engine::WriteJson(*SheetImporter::Import<TTable>(csvText, file), 2) + "\n";
        });
    }
    // Throws std::logic_error for a name registered twice.
    void Register(const std::string& tableName, Importer importer);

    // nullptr for a name not registered.
    const Importer* Find(const std::string& tableName) const;
    std::vector<std::string> Names() const;

private:
    std::map<std::string, Importer> importers_;
};

}  // namespace BrasselSheets
