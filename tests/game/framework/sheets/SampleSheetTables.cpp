#include "SampleItemTable.h"
#include "tools/sheet-import/SheetTables.h"

void RegisterSheetTables(BrasselSheets::SheetTableRegistry& tables) {
    tables.Register<SampleItemTable>("SampleItem");
}
