#pragma once

// A pack-shop item that sells energy for diamonds, over a row of ShopEnergyPack.

#include "game/data/tables/ShopEnergyPack.h"
#include "game/live/packs/DiamondExchangePackageUI.h"

class EnergyPackageUI : public DiamondExchangePackageUI<ShopEnergyPack, ShopEnergyPackItem> {
protected:
    // The whole amount that is granted ("+37" for 37.5).
    std::string ValueLabel(float amount) const override;
    void Grant(int amount, const glm::vec3& from) override;
};
