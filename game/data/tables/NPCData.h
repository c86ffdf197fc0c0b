#pragma once

#include <tuple>

#include "game/framework/sheets/ContentMember.h"

// A cashier for hire: its hiring cost and its time, in seconds, for one customer's checkout.
struct NPCData {
    int ID = 0;
    int HiringCost = 0;
    float CheckoutTime = 0.f;

    static constexpr auto kContent =
        std::tuple{BrasselSheets::ContentMember{"ID", &NPCData::ID},
                   BrasselSheets::ContentMember{"HiringCost", &NPCData::HiringCost},
                   BrasselSheets::ContentMember{"CheckoutTime", &NPCData::CheckoutTime}};
    static constexpr auto kJsonMembers = BrasselSheets::JsonMembersOf(kContent);
};
