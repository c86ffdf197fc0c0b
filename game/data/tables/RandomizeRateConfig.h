#pragma once

#include <tuple>
#include <vector>

#include "game/framework/sheets/ContentMember.h"

// The draw of a blind box (ID: the blind box's item id; 0 the draw of boxes without their own row).
// Weight i belongs to the product whose item id is the blind box's id + i + 1.
struct RandomizeRateConfig {
    int ID = 0;
    std::vector<int> Rates{};

    static constexpr auto kContent =
        std::tuple{BrasselSheets::ContentMember{"ID", &RandomizeRateConfig::ID},
                   BrasselSheets::ContentMember{"Rates", &RandomizeRateConfig::Rates, {.Delimiter = ";"}}};
    static constexpr auto kJsonMembers = BrasselSheets::JsonMembersOf(kContent);
};
