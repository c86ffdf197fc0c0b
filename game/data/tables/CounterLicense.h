#pragma once

#include "game/data/tables/CounterLicenseData.h"
#include "game/data/tables/SheetTable.h"
#include "game/framework/sheets/ContentAssetAttribute.h"

// The checkout counter levels and their customers a day.
class CounterLicense : public SheetTable<CounterLicenseData, &CounterLicenseData::ID> {
public:
    static constexpr BrasselSheets::ContentAssetAttribute kContentAsset{BrasselSheets::ImportType::Manual,
                                                                        "ID"};
};
