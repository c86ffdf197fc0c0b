#pragma once

#include "game/data/tables/SheetTable.h"
#include "game/data/tables/ShopEnergyPackItem.h"
#include "game/framework/sheets/ContentAssetAttribute.h"

// The energy packs of the pack shop.
class ShopEnergyPack : public SheetTable<ShopEnergyPackItem, &ShopEnergyPackItem::ID> {
public:
    static constexpr BrasselSheets::ContentAssetAttribute kContentAsset{BrasselSheets::ImportType::Manual,
                                                                        "ID"};
};
