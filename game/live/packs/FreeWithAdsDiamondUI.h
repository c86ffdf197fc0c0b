#pragma once

// A pack-shop item that gives diamond for a watched rewarded ad.

#include "game/live/packs/FreeWithAdsPackageUI.h"

class FreeWithAdsDiamondUI : public FreeWithAdsPackageUI {
protected:
    int BaseAmount() const override;
    std::function<void(int amount, const glm::vec3& from)> Granter() const override;
};
