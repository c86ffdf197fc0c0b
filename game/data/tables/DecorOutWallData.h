#pragma once

#include "game/data/tables/DecorData.h"

// An outer wall decoration.
struct DecorOutWallData : DecorData {
    static constexpr auto kContent = ContentOf<DecorOutWallData>();
    static constexpr auto kJsonMembers = BrasselSheets::JsonMembersOf(kContent);
};
