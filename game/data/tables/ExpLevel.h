#pragma once

#include "game/data/tables/ExpLevelInfo.h"
#include "game/data/tables/ISheetData.h"
#include "game/framework/sheets/ASheetSO.h"
#include "game/framework/sheets/ContentAssetAttribute.h"

// The player levels in order, each with the experience needed to pass it.
class ExpLevel : public BrasselSheets::ASheetSO<ExpLevelInfo>, public ISheetData<ExpLevelInfo> {
public:
    // Keyed on Level for the import, so a level cannot be listed twice.
    static constexpr BrasselSheets::ContentAssetAttribute kContentAsset{BrasselSheets::ImportType::Manual,
                                                                        "Level"};

    // The levels have no id: always the first row (none only for an empty table).
    const ExpLevelInfo* GetRowByID(int id) const override;

    // The level a total of experience reaches, taking each level's Exp in turn from the total, with
    // `leftover` the experience gained within it. Past the last level: the last row, with `leftover`
    // the whole total. None, with `leftover` the total, for an empty table.
    const ExpLevelInfo* GetLevel(int expToCheck, int& leftover) const;
};
