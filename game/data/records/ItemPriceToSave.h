#pragma once

#include <tuple>

#include "engine/serial/JsonMember.h"

// The sale price per unit the player set for one goods item (an Item row).
class ItemPriceToSave {
public:
    int itemID = 0;
    float price = 0.f;

    static constexpr auto kJsonMembers = std::tuple{engine::JsonMember{"itemID", &ItemPriceToSave::itemID},
                                                    engine::JsonMember{"price", &ItemPriceToSave::price}};
};
