#include "game/ui/topbar/TopDiamondCurrencyUI.h"

#include "engine/ui/Text.h"
#include "game/data/currency/Adapter_Diamond_Text.h"

void TopDiamondCurrencyUI::Draw(Diamond amount) {
    Adapter_Diamond_Text{}.Bind(amountText.Get(), amount);
}
