#include "tools/sheet-import/SheetTables.h"

// The game's static tables, one Register<Table>("<Name>") per worksheet assets/tables/<Name>.csv.
// A worksheet whose name is not registered here fails the build.
void RegisterSheetTables(BrasselSheets::SheetTableRegistry&) {}
