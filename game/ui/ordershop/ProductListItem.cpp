/*
 * Fills one goods card and publishes its row as a cart item when clicked. The row is kept for
 * locked products too, so the card can still be found by product id.
 */
#include "game/ui/ordershop/ProductListItem.h"

#include "engine/core/GameObject.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/GameConst.h"
#include "game/ui/ordershop/IOnSelectProduct.h"
#include "game/utility/EngineUtilityExtension.h"
#include "game/utility/UXUtility.h"

void ProductListItem::Awake() {
    EngineUtilityExtension::ListenClick(productButton, this, &ProductListItem::OnClick);
}

void ProductListItem::Bind(std::shared_ptr<const ProductListItemInfo> info, bool licenseOwned) {
    productListItemCachedInfo = std::move(info);
    const ProductListItemInfo& row = *productListItemCachedInfo;
    if (productName) {
        productName->SetText(row.name);
    }
    // The lock overlay has its own icon, which gets the same sprite so that a locked card still
    // shows its product.
    if (!row.icon.empty()) {
        if (productIcon) {
            productIcon->SetSprite(row.icon);
        }
        if (productLockIcon) {
            productLockIcon->SetSprite(row.icon);
        }
    }
    if (productPrice) {
        productPrice->SetText(std::string(GameConst::CURRENCY_TYPE) +
                              engine::NumberFormat::Format(row.price));
    }
    if (lockOverlay) {
        // Set on every bind, since a reused card may change between locked and open. OnClick does
        // not test the licence; a locked card relies on this overlay to take the tap.
        lockOverlay->SetActive(!licenseOwned);
    }
}

void ProductListItem::OnClick() {
    UXUtility::PlaySfx(kClickSound);
    if (productListItemCachedInfo) {
        IOnSelectProduct::Publish(CartListItemInfo::From(*productListItemCachedInfo));
    }
}
