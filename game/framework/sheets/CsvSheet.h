#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace BrasselSheets {

// A worksheet saved as CSV: comma-separated cells, a cell in double quotes may hold commas, line
// breaks and doubled quotes (""); lines end in LF or CRLF; a leading UTF-8 byte-order mark is skipped.
class CsvSheet {
public:
    struct Record {
        int row;  // 1-based, the header row being 1
        std::vector<std::string> cells;
    };

    // Throws SheetImportError naming `file` for a quote left open or text after a closing quote.
    static CsvSheet Parse(std::string_view text, const std::string& file);

    // Every record, blank lines included (as one empty cell).
    const std::vector<Record>& Records() const { return records_; }

private:
    std::vector<Record> records_;
};

}  // namespace BrasselSheets
