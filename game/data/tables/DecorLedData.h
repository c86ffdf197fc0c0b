#pragma once

#include "game/data/tables/DecorOffsetData.h"

// An LED background decoration.
struct DecorLedData : DecorOffsetData {
    static constexpr auto kContent = ContentOf<DecorLedData>();
    static constexpr auto kJsonMembers = BrasselSheets::JsonMembersOf(kContent);
};
