#pragma once

#include "game/data/tables/SheetTable.h"
#include "game/data/tables/ShelfData.h"
#include "game/framework/sheets/ContentAssetAttribute.h"

// The shelves of the furniture shop; row 0 is the first-run shelf.
class Shelf : public SheetTable<ShelfData, &ShelfData::ID> {
public:
    static constexpr BrasselSheets::ContentAssetAttribute kContentAsset{BrasselSheets::ImportType::Manual,
                                                                        "ID"};
};
