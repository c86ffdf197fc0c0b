#include "game/framework/sheets/SheetImporter.h"

#include <algorithm>
#include <set>

#include "engine/text/NumberParser.h"

namespace BrasselSheets {

std::vector<std::size_t> SheetImporter::MapColumns(const CsvSheet::Record& header,
                                                   const std::vector<std::string_view>& columns,
                                                   const std::string& file) {
    std::set<std::string_view> seen;
    for (std::size_t i = 0; i < header.cells.size(); ++i) {
        const std::string_view name = Trim(header.cells[i]);
        if (name.empty()) {
            throw SheetImportError(file, header.row, {}, "column " + std::to_string(i + 1) + " has no name");
        }
        if (!seen.insert(name).second) {
            throw SheetImportError(file, header.row, std::string(name), "the column appears twice");
        }
        if (std::find(columns.begin(), columns.end(), name) == columns.end()) {
            throw SheetImportError(file, header.row, std::string(name), "the table has no such column");
        }
    }
    std::vector<std::size_t> cellOf;
    cellOf.reserve(columns.size());
    for (const std::string_view column : columns) {
        const auto found = std::find_if(header.cells.begin(), header.cells.end(),
                                        [column](const std::string& cell) { return Trim(cell) == column; });
        if (found == header.cells.end()) {
            throw SheetImportError(file, header.row, std::string(column), "the column is missing");
        }
        cellOf.push_back(static_cast<std::size_t>(found - header.cells.begin()));
    }
    return cellOf;
}

bool SheetImporter::IsBlank(const CsvSheet::Record& record) {
    return std::all_of(record.cells.begin(), record.cells.end(),
                       [](const std::string& cell) { return Trim(cell).empty(); });
}

std::string_view SheetImporter::Trim(std::string_view text) {
    return engine::NumberParser::Trim(text);
}

}  // namespace BrasselSheets
