#pragma once

#include "game/data/tables/ItemData.h"
#include "game/data/tables/SheetTable.h"
#include "game/framework/sheets/ContentAssetAttribute.h"

// The goods: products and blind boxes.
class Item : public SheetTable<ItemData, &ItemData::ID> {
public:
    static constexpr BrasselSheets::ContentAssetAttribute kContentAsset{BrasselSheets::ImportType::Manual,
                                                                        "ID"};
};
