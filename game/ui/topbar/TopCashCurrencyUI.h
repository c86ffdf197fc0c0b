#pragma once

// The top bar's cash counter: the amount after the currency sign ("$100", "$12.5").

#include "game/data/currency/Cash.h"
#include "game/ui/topbar/TopCurrencyUI.h"

class TopCashCurrencyUI : public TopCurrencyUI<Cash, InAppShopTabEnum::Cash> {
protected:
    void Draw(Cash amount) override;
};
