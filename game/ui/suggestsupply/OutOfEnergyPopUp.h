#pragma once

// The out-of-energy screen: one energy pack of the shop's table for diamonds, and energy for a
// watched rewarded ad.

#include <optional>

#include "game/data/tables/ShopEnergyPackItem.h"
#include "game/ui/suggestsupply/SupplyPopUp.h"

class OutOfEnergyPopUp : public SupplyPopUp {
public:
    static constexpr const char* kNotEnoughDiamond = "Not enough diamond!";

    // The ShopEnergyPack row offered for diamonds.
    int packageID = 0;
    // Looked up once, when the screen is made; none when packageID names no row.
    std::optional<ShopEnergyPackItem> shopEnergyPackItem;

    void Awake() override;
    void OnEnable() override;

protected:
    void OnBuyWithDiamond() override;
    std::function<void()> AdsReward() const override;
    EffectFlyType FlyType() const override { return EffectFlyType::Energy; }
};
