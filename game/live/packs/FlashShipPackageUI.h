#pragma once

// The flash-ship pack: every delivery ordered from then on arrives at once.

#include "game/live/packs/OneTimePackageUI.h"

class FlashShipPackageUI : public OneTimePackageUI {
public:
    PackType Pack() const override { return PackType::FlashShip; }
    bool Owned() const override;

protected:
    void Take() override;
};
