#pragma once

// One price tier: a price as a share of the market price and what setting it costs.

#include <tuple>

#include "engine/serial/JsonMember.h"

struct PriceTagInfo {
    float priceRatio = 0.f;
    int energyCost = 0;
    // Only a watched ad pays this tier; the hiring screen reads it.
    bool rewardAdsOnly = false;

    static constexpr auto kJsonMembers =
        std::tuple{engine::JsonMember{"priceRatio", &PriceTagInfo::priceRatio},
                   engine::JsonMember{"energyCost", &PriceTagInfo::energyCost},
                   engine::JsonMember{"rewardAdsOnly", &PriceTagInfo::rewardAdsOnly}};
};
