#pragma once

#include "game/data/tables/SheetTable.h"
#include "game/data/tables/ShopLevelData.h"
#include "game/framework/sheets/ContentAssetAttribute.h"

// The store levels (read by no flow).
class ShopLevel : public SheetTable<ShopLevelData, &ShopLevelData::ID> {
public:
    static constexpr BrasselSheets::ContentAssetAttribute kContentAsset{BrasselSheets::ImportType::Manual,
                                                                        "ID"};
};
