#pragma once

// A pack-shop item that gives energy for a watched rewarded ad.

#include "game/live/packs/FreeWithAdsPackageUI.h"

class FreeWithAdsEnergyUI : public FreeWithAdsPackageUI {
protected:
    int BaseAmount() const override;
    std::function<void(int amount, const glm::vec3& from)> Granter() const override;
};
