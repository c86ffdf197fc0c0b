#include "game/framework/sheets/SheetImportError.h"

#include <utility>

namespace BrasselSheets {
namespace {

// "file: row 4, column 'Price': problem", with the parts that are known.
std::string Describe(const std::string& file, int row, const std::string& column,
                     const std::string& problem) {
    std::string where = file;
    if (row > 0) {
        where += ": row " + std::to_string(row);
    }
    if (!column.empty()) {
        where += (row > 0 ? ", column '" : ": column '") + column + "'";
    }
    return where + ": " + problem;
}

}  // namespace

SheetImportError::SheetImportError(std::string file, int row, std::string column, std::string problem)
    : std::runtime_error(Describe(file, row, column, problem)),
      file_(std::move(file)),
      row_(row),
      column_(std::move(column)),
      problem_(std::move(problem)) {}

}  // namespace BrasselSheets
