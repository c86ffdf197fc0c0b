#pragma once

#include <functional>

#include "game/framework/statics/StaticSlot.h"

// The ad requests screens make, answered by the ad policy that the game installs at start-up. Empty
// slots (no ad policy, as in most tests) ask for nothing.
class ScreenAds {
public:
    using Action = std::function<void()>;

    ScreenAds() = delete;

    // An interstitial as a screen closes, behind the policy's cool-down; not awaited.
    static constinit inline framework::StaticSlot<void (*)()> ShowInterAds;
    // A rewarded ad: success once it was watched to the end, failure when none could be shown.
    static constinit inline framework::StaticSlot<void (*)(Action success, Action failure)> ShowRewardAds;

    static void RequestInterAds() {
        if (void (*show)() = ShowInterAds.Get()) {
            show();
        }
    }

    // Without an ad policy no ad can be shown: failure is called at once.
    static void RequestRewardAds(Action success, Action failure) {
        if (void (*show)(Action, Action) = ShowRewardAds.Get()) {
            show(std::move(success), std::move(failure));
        } else if (failure) {
            failure();
        }
    }
};
