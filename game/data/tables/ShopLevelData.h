#pragma once

#include <tuple>

#include "game/framework/sheets/ContentMember.h"

// A store level and the experience it needs.
struct ShopLevelData {
    int ID = 0;
    int EXPRequire = 0;

    static constexpr auto kContent =
        std::tuple{BrasselSheets::ContentMember{"ID", &ShopLevelData::ID},
                   BrasselSheets::ContentMember{"EXPRequire", &ShopLevelData::EXPRequire}};
    static constexpr auto kJsonMembers = BrasselSheets::JsonMembersOf(kContent);
};
