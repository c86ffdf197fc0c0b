/*
 * Shows one cart line and turns its plus and minus buttons into requests. The buttons never write
 * the quantity: they publish a change of one unit, which the shop screen merges into its cart
 * before it binds the lines again.
 */
#include "game/ui/ordershop/CartListItem.h"

#include "engine/text/NumberFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/GameConst.h"
#include "game/ui/ordershop/IOnSelectProduct.h"
#include "game/utility/EngineUtilityExtension.h"
#include "game/utility/UXUtility.h"

void CartListItem::Awake() {
    EngineUtilityExtension::ListenClick(addBtn, this, &CartListItem::OnAdd);
    EngineUtilityExtension::ListenClick(minusBtn, this, &CartListItem::OnMinus);
}

void CartListItem::Bind(std::shared_ptr<const CartListItemInfo> line) {
    // Shares the line object with the cart, so the buttons test the quantity the cart holds now.
    cachedItemInfo = std::move(line);
    const CartListItemInfo& item = *cachedItemInfo;
    if (productNameText) {
        productNameText->SetText(item.name);
    }
    if (productTotalPriceText) {
        productTotalPriceText->SetText(
            std::string(GameConst::CURRENCY_TYPE) +
            engine::NumberFormat::Format(item.price * static_cast<float>(item.quantity)));
    }
    if (productQuantityText) {
        productQuantityText->SetText(std::to_string(item.quantity));
    }
}

void CartListItem::OnAdd() {
    UXUtility::PlaySfx(kClickSound);
    // Tested before the unit is added: at 9 a press still publishes and makes 10, at 10 it only
    // plays the sound.
    if (cachedItemInfo && cachedItemInfo->quantity <= kMaxByButton) {
        IOnSelectProduct::Publish(cachedItemInfo->Change(+1));
    }
}

void CartListItem::OnMinus() {
    UXUtility::PlaySfx(kClickSound);
    if (cachedItemInfo && cachedItemInfo->quantity > 0) {
        IOnSelectProduct::Publish(cachedItemInfo->Change(-1));
    }
}
