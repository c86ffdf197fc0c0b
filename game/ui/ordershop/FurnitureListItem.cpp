/*
 * Fills one furniture card either as a shelf that can be bought or as a closed card with a notice
 * over it. Only an open card keeps its row, and a click publishes that row as a cart item, so the
 * kept row decides whether a click adds anything.
 */
#include "game/ui/ordershop/FurnitureListItem.h"

#include "engine/core/GameObject.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/GameConst.h"
#include "game/ui/ordershop/IOnSelectProduct.h"
#include "game/utility/EngineUtilityExtension.h"
#include "game/utility/UXUtility.h"

void FurnitureListItem::Awake() {
    EngineUtilityExtension::ListenClick(productButton, this, &FurnitureListItem::OnClick);
}

void FurnitureListItem::Bind(std::shared_ptr<const Game::Scripts::LicenseListItemInfo> info, int ownerLevel) {
    const bool placeholder = info->productId == Data::ComingSoonID;
    // The placeholder test comes first, so a placeholder's own level never reaches the notice. A
    // shelf for level 5 is locked at owner level 4 and open at 5.
    const bool locked = !placeholder && info->requireLevel > ownerLevel;
    if (comingSoon) {
        comingSoon->SetActive(placeholder || locked);
    }
    if (comingSoonText) {
        comingSoonText->SetText(locked ? "UNLOCK AT LVL." + std::to_string(info->requireLevel)
                                       : "COMING SOON");
    }
    if (placeholder || locked) {
        // Cards are reused, so a row from an earlier bind must go, or a click on the closed card
        // would still order it.
        productListItemCachedInfo.reset();
        return;
    }
    productListItemCachedInfo = std::move(info);
    const Game::Scripts::LicenseListItemInfo& row = *productListItemCachedInfo;
    if (productName) {
        productName->SetText(row.name);
    }
    if (productIcon && !row.icon.empty()) {
        productIcon->SetSprite(row.icon);
    }
    if (productPrice) {
        productPrice->SetText(std::string(GameConst::CURRENCY_TYPE) +
                              engine::NumberFormat::Format(row.price));
    }
}

void FurnitureListItem::OnClick() {
    UXUtility::PlaySfx(kClickSound);
    if (productListItemCachedInfo) {
        IOnSelectProduct::Publish(CartListItemInfo::From(*productListItemCachedInfo));
    }
}
