#pragma once

// The test panel's interstitial action: shows the interstitial of a key and logs once it is over.

#include "game/live/ads/IClickable.h"

class InterstitialClickable : public IClickable {
public:
    std::string Name() const override { return "inters"; }
    void Click(const std::string& key) override;

protected:
    // Shows the IInters unit of key, loading the next ad after it, and logs prefix + key when done.
    static void ShowAndLog(const std::string& key, const std::string& prefix);
};
