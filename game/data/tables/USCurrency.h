#pragma once

#include "game/data/tables/CurrencyData.h"
#include "game/data/tables/ICurrencyData.h"
#include "game/data/tables/SheetTable.h"
#include "game/framework/sheets/ContentAssetAttribute.h"

// The bills and coins of the player's wallet.
class USCurrency : public SheetTable<CurrencyData, &CurrencyData::ID, ICurrencyData> {
public:
    static constexpr BrasselSheets::ContentAssetAttribute kContentAsset{BrasselSheets::ImportType::Manual,
                                                                        "ID"};

    const CurrencyData* GetRowByIngameValue(float ingameValue) const override;
};
