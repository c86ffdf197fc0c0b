#pragma once

#include <tuple>

#include "game/framework/sheets/ContentMember.h"

// A jackpot tier of the pack shop: the hit chance in percent and the multiplier.
struct JackpotDiamondInfo {
    int Tier = 0;
    float Rate = 0.f;
    float Value = 0.f;

    static constexpr auto kContent =
        std::tuple{BrasselSheets::ContentMember{"Tier", &JackpotDiamondInfo::Tier},
                   BrasselSheets::ContentMember{"Rate", &JackpotDiamondInfo::Rate},
                   BrasselSheets::ContentMember{"Value", &JackpotDiamondInfo::Value}};
    static constexpr auto kJsonMembers = BrasselSheets::JsonMembersOf(kContent);
};
