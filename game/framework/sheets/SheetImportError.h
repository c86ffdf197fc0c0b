#pragma once

#include <stdexcept>
#include <string>

namespace BrasselSheets {

// A worksheet that cannot become a table: its file, the sheet row (1 is the header; 0 when the
// fault is the whole file's) and the column (empty when it is the whole row's).
class SheetImportError : public std::runtime_error {
public:
    SheetImportError(std::string file, int row, std::string column, std::string problem);

    const std::string& File() const { return file_; }
    int Row() const { return row_; }
    const std::string& Column() const { return column_; }
    const std::string& Problem() const { return problem_; }

private:
    std::string file_;
    int row_;
    std::string column_;
    std::string problem_;
};

}  // namespace BrasselSheets
