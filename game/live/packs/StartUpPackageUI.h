#pragma once

// The start-up pack: 500 diamonds and 1000 cash, each times the jackpot, and no more ads.

#include "game/live/packs/IJackpotPackage.h"
#include "game/live/packs/JackpotValueTag.h"
#include "game/live/packs/OneTimePackageUI.h"

class StartUpPackageUI : public OneTimePackageUI, public IJackpotPackage {
public:
    engine::Ref<engine::Text> diamondAmount;
    engine::Ref<engine::Text> cashAmount;
    engine::Ref<JackpotValueTag> jackpotValueTag;
    float jackpotValue = 1.f;

    void Init(float jackpotRdValue) override;
    PackType Pack() const override { return PackType::StartUpPack; }
    bool Owned() const override;

    // What the labels show and a purchase grants.
    int Diamonds() const;
    int CashGiven() const;

protected:
    void Redraw() override;
    void Take() override;
};
