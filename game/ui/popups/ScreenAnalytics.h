#pragma once

#include "game/framework/statics/StaticSlot.h"

// The analytics events screens log, answered by the analytics layer the game installs at start-up.
// An empty slot (as in most tests) logs nothing.
class ScreenAnalytics {
public:
    ScreenAnalytics() = delete;

    // A gameplay booster by its id; reads the store's clock, so only store screens log it.
    static constinit inline framework::StaticSlot<void (*)(int boosterID)> LogGamePlayBooster;

    static void LogBooster(int boosterID) {
        if (void (*log)(int) = LogGamePlayBooster.Get()) {
            log(boosterID);
        }
    }
};
