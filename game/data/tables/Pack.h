#pragma once

#include "game/data/tables/PackData.h"
#include "game/data/tables/SheetTable.h"
#include "game/framework/sheets/ContentAssetAttribute.h"

// The cartons of goods.
class Pack : public SheetTable<PackData, &PackData::ID> {
public:
    static constexpr BrasselSheets::ContentAssetAttribute kContentAsset{BrasselSheets::ImportType::Manual,
                                                                        "ID"};

    // The row with that id, else the first row (none only for an empty table).
    const PackData* GetRowByID(int id) const override;
};
