#pragma once

#include <tuple>

#include "game/framework/sheets/ContentMember.h"

// A player level and the experience needed to pass it.
struct ExpLevelInfo {
    int Level = 0;
    int Exp = 0;

    static constexpr auto kContent = std::tuple{BrasselSheets::ContentMember{"Level", &ExpLevelInfo::Level},
                                                BrasselSheets::ContentMember{"Exp", &ExpLevelInfo::Exp}};
    static constexpr auto kJsonMembers = BrasselSheets::JsonMembersOf(kContent);
};
