#include "game/ui/topbar/TopCashCurrencyUI.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/data/GameConst.h"
#include "game/data/currency/Adapter_Cash_Text.h"

void TopCashCurrencyUI::Draw(Cash amount) {
    if (!amountText) {
        return;
    }
    Adapter_Cash_Text{}.Bind(amountText.Get(), amount);
    amountText->SetText(std::string(GameConst::CURRENCY_TYPE) + amountText->GetText());
}
