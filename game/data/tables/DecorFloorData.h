#pragma once

#include "game/data/tables/DecorData.h"

// A floor decoration.
struct DecorFloorData : DecorData {
    static constexpr auto kContent = ContentOf<DecorFloorData>();
    static constexpr auto kJsonMembers = BrasselSheets::JsonMembersOf(kContent);
};
