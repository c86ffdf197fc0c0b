#pragma once

#include "game/data/tables/CharacterData.h"
#include "game/data/tables/SheetTable.h"
#include "game/framework/sheets/ContentAssetAttribute.h"

// The customers' looks.
class Character : public SheetTable<CharacterData, &CharacterData::ID> {
public:
    static constexpr BrasselSheets::ContentAssetAttribute kContentAsset{BrasselSheets::ImportType::Manual,
                                                                        "ID"};
};
