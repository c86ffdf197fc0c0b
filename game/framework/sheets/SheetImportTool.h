#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "game/framework/sheets/SheetTableRegistry.h"

namespace BrasselSheets {

// The command behind the sheet-import executable:
//   sheet-import <sheet.csv> <table.json> [<table name>]
// The table name defaults to the sheet file's name without its extension. On success the table asset
// is written (whole, through a temporary file) and 0 returned; on any fault the reason goes to
// `errors`, no output file is left behind and 1 is returned (2 for wrong arguments), so a build step
// running it fails.
class SheetImportTool {
public:
    static int Run(const std::vector<std::string>& arguments, const SheetTableRegistry& tables,
                   std::ostream& errors);
};

}  // namespace BrasselSheets
