#pragma once

#include "game/data/tables/CashierSkinData.h"
#include "game/data/tables/SheetTable.h"
#include "game/framework/sheets/ContentAssetAttribute.h"

// The cashier looks, and with row 0 the basic cashier licence.
class CashierSkin : public SheetTable<CashierSkinData, &CashierSkinData::ID> {
public:
    static constexpr BrasselSheets::ContentAssetAttribute kContentAsset{BrasselSheets::ImportType::Manual,
                                                                        "ID"};
};
