#pragma once

#include "game/data/tables/RandomizeRateConfig.h"
#include "game/data/tables/SheetTable.h"
#include "game/framework/sheets/ContentAssetAttribute.h"

// The draw weights of the blind boxes.
class ItemRandomRate : public SheetTable<RandomizeRateConfig, &RandomizeRateConfig::ID> {
public:
    static constexpr BrasselSheets::ContentAssetAttribute kContentAsset{BrasselSheets::ImportType::Manual,
                                                                        "ID"};
};
