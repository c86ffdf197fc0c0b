#pragma once

// A pack-shop item that sells cash for diamonds, over a row of ShopCashPack.

#include "game/data/tables/ShopCashPack.h"
#include "game/live/packs/DiamondExchangePackageUI.h"

class CashPackageUI : public DiamondExchangePackageUI<ShopCashPack, ShopCashPackItem> {
protected:
    // The multiplied value as it is ("+499.5"); the grant is cut to a whole number.
    std::string ValueLabel(float amount) const override;
    void Grant(int amount, const glm::vec3& from) override;
};
