#pragma once

#include "game/framework/statics/StaticSlot.h"

// The analytics events screens report, answered by the analytics layer that the game installs at
// start-up. An empty slot (as in most tests) sends nothing.
class ScreenAnalytics {
public:
    ScreenAnalytics() = delete;

    static constinit inline framework::StaticSlot<void (*)(int boosterID)> LogGamePlayBooster;

    static void Booster(int boosterID) {
        if (void (*log)(int) = LogGamePlayBooster.Get()) {
            log(boosterID);
        }
    }
};
