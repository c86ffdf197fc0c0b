#pragma once

#include "game/data/tables/DecorData.h"

// A ceiling decoration.
struct DecorCeilData : DecorData {
    static constexpr auto kContent = ContentOf<DecorCeilData>();
    static constexpr auto kJsonMembers = BrasselSheets::JsonMembersOf(kContent);
};
