#pragma once

// The out-of-diamond screen: the shop's first diamond pack, and diamonds for a watched rewarded ad.

#include <string>

#include "game/ui/suggestsupply/SupplyPopUp.h"

class OutOfDiamondPopUp : public SupplyPopUp {
public:
    static constexpr const char* kPurchaseFailed = "Purchase failed.";

    // The pack offered, set by the template: its diamonds, price label and store product.
    int packDiamonds = 0;
    std::string packPriceLabel;
    std::string packProductId;

    void OnEnable() override;

protected:
    void OnBuyWithDiamond() override;
    std::function<void()> AdsReward() const override;
    EffectFlyType FlyType() const override { return EffectFlyType::Diamond; }
};
