#pragma once

#include "game/data/tables/DecorData.h"

// An inner wall decoration.
struct DecorInWallData : DecorData {
    static constexpr auto kContent = ContentOf<DecorInWallData>();
    static constexpr auto kJsonMembers = BrasselSheets::JsonMembersOf(kContent);
};
