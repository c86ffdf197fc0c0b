#pragma once

#include "game/data/tables/LicenseData.h"
#include "game/data/tables/SheetTable.h"
#include "game/framework/sheets/ContentAssetAttribute.h"

// The product licences.
class License : public SheetTable<LicenseData, &LicenseData::ID> {
public:
    static constexpr BrasselSheets::ContentAssetAttribute kContentAsset{BrasselSheets::ImportType::Manual,
                                                                        "ID"};
};
