/*
 * Reuses the interstitial action, and with it the IInters registry, under another key prefix and
 * log text.
 */
#pragma once

// The test panel's native-interstitial action.

#include "game/live/ads/InterstitialClickable.h"

class NativeInterstitialClickable : public InterstitialClickable {
public:
    // A key such as "native-inters-2" begins with this prefix but not with "inters", so the two
    // rows do not share keys.
    std::string Name() const override { return "native-inters"; }
    void Click(const std::string& key) override { ShowAndLog(key, "native-inter show: "); }
};
