#pragma once

#include "game/data/tables/PaymentRateData.h"
#include "game/data/tables/SheetTable.h"
#include "game/framework/sheets/ContentAssetAttribute.h"

// How customers pay, by player level.
class PaymentRate : public SheetTable<PaymentRateData, &PaymentRateData::ID> {
public:
    static constexpr BrasselSheets::ContentAssetAttribute kContentAsset{BrasselSheets::ImportType::Manual,
                                                                        "ID"};
};
