#pragma once

#include "game/framework/sheets/SheetTableRegistry.h"

// The tables an importer executable knows; each executable links one definition.
void RegisterSheetTables(BrasselSheets::SheetTableRegistry& tables);
