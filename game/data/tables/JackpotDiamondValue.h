#pragma once

#include "game/data/tables/JackpotDiamondInfo.h"
#include "game/data/tables/SheetTable.h"
#include "game/framework/sheets/ContentAssetAttribute.h"

// The jackpot tiers of the pack shop, keyed by Tier.
class JackpotDiamondValue : public SheetTable<JackpotDiamondInfo, &JackpotDiamondInfo::Tier> {
public:
    static constexpr BrasselSheets::ContentAssetAttribute kContentAsset{BrasselSheets::ImportType::Manual,
                                                                        "Tier"};
};
