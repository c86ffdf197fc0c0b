#pragma once

#include "game/framework/statics/StaticSlot.h"

// The ad requests screens make, answered by the ad policy that the game installs at start-up. Empty
// slots (no ad policy, as in most tests) ask for nothing.
class ScreenAds {
public:
    ScreenAds() = delete;

    // An interstitial as a screen closes, behind the policy's cool-down; not awaited.
    static constinit inline framework::StaticSlot<void (*)()> ShowInterAds;

    static void RequestInterAds() {
        if (void (*show)() = ShowInterAds.Get()) {
            show();
        }
    }
};
