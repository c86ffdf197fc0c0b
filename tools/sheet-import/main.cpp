#include <iostream>
#include <string>
#include <vector>

#include "game/framework/sheets/SheetImportTool.h"
#include "tools/sheet-import/SheetTables.h"

int main(int argc, char** argv) {
    BrasselSheets::SheetTableRegistry tables;
    RegisterSheetTables(tables);
    return BrasselSheets::SheetImportTool::Run(std::vector<std::string>(argv + 1, argv + argc), tables,
                                               std::cerr);
}
