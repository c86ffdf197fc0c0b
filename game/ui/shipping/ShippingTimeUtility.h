#pragma once

// How long a delivery takes: nothing with the flash-ship pack owned, else a fixed time.

#include "game/framework/statics/StaticSlot.h"

class ShippingTimeUtility {
public:
    ShippingTimeUtility() = delete;

    static constexpr int kShippingTime = 90;

    // Whether the flash-ship pack is owned, answered by the pack records the game installs at
    // start-up; empty (as in most tests) counts as not owned.
    static constinit inline framework::StaticSlot<bool (*)()> flashShipOwned;

    // Seconds; the price does not change it.
    static int GetShippingTime(float price);
};
