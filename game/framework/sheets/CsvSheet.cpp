#include "game/framework/sheets/CsvSheet.h"

#include "game/framework/sheets/SheetImportError.h"

namespace BrasselSheets {

CsvSheet CsvSheet::Parse(std::string_view text, const std::string& file) {
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    CsvSheet sheet;
    Record record{1, {}};
    std::string cell;
    int row = 1;
    std::size_t i = 0;
    const auto endRecord = [&] {
        record.cells.push_back(std::move(cell));
        cell.clear();
        sheet.records_.push_back(std::move(record));
        record = Record{++row, {}};
    };
    while (i < text.size()) {
        const char c = text[i];
        if (c == '"' && cell.empty()) {
            // A quoted cell, up to its closing quote.
            const int openedAt = row;
            ++i;
            while (true) {
                if (i >= text.size()) {
                    throw SheetImportError(file, openedAt, {}, "a quoted cell is never closed");
                }
                if (text[i] == '"') {
                    if (i + 1 < text.size() && text[i + 1] == '"') {
                        cell += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                cell += text[i++];
            }
            if (i < text.size() && text[i] != ',' && text[i] != '\n' && text[i] != '\r') {
                throw SheetImportError(file, row, {}, "text follows the closing quote of a cell");
            }
            continue;
        }
        if (c == ',') {
            record.cells.push_back(std::move(cell));
            cell.clear();
            ++i;
        } else if (c == '\n' || c == '\r') {
            i += (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
            endRecord();
        } else {
            cell += c;
            ++i;
        }
    }
    // A last line without its line break still counts; nothing after a final line break does.
    if (!cell.empty() || !record.cells.empty()) {
        endRecord();
    }
    return sheet;
}

}  // namespace BrasselSheets
