#pragma once

#include "game/data/tables/SheetTable.h"
#include "game/data/tables/ShopCashPackItem.h"
#include "game/framework/sheets/ContentAssetAttribute.h"

// The cash packs of the pack shop.
class ShopCashPack : public SheetTable<ShopCashPackItem, &ShopCashPackItem::ID> {
public:
    static constexpr BrasselSheets::ContentAssetAttribute kContentAsset{BrasselSheets::ImportType::Manual,
                                                                        "ID"};
};
