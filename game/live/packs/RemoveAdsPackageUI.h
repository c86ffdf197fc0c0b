#pragma once

// The remove-ads pack: no interstitial, native, banner or app-open ads from then on; rewarded ads
// stay.

#include "game/live/packs/OneTimePackageUI.h"

class RemoveAdsPackageUI : public OneTimePackageUI {
public:
    PackType Pack() const override { return PackType::RemoveAds; }
    // Also when the start-up pack, which removes ads, is owned.
    bool Owned() const override;

protected:
    void Take() override;
};
