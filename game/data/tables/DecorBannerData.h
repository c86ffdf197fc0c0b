#pragma once

#include "game/data/tables/DecorOffsetData.h"

// A name banner decoration.
struct DecorBannerData : DecorOffsetData {
    static constexpr auto kContent = ContentOf<DecorBannerData>();
    static constexpr auto kJsonMembers = BrasselSheets::JsonMembersOf(kContent);
};
