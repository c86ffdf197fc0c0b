#pragma once

// The top bar's diamond counter: the amount with digit groups ("1,500").

#include "game/data/currency/Diamond.h"
#include "game/ui/topbar/TopCurrencyUI.h"

class TopDiamondCurrencyUI : public TopCurrencyUI<Diamond, InAppShopTabEnum::Diamond> {
protected:
    void Draw(Diamond amount) override;
};
