/*
 * Runs the purchase flow of packs sold once. Redraw derives the whole look from Owned, and a tap
 * checks Owned again before buying. After a successful purchase, the subclass's Take has to store
 * ownership before it redraws.
 */
#include "game/live/packs/OneTimePackageUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/toast/ToastUtility.h"
#include "game/utility/EngineUtilityExtension.h"

void OneTimePackageUI::Awake() {
    EngineUtilityExtension::ListenClick(buyBtn, this, &OneTimePackageUI::OnTap);
}

void OneTimePackageUI::OnEnable() {
    Redraw();
}

void OneTimePackageUI::Redraw() {
    const bool owned = Owned();
    if (buyBtn) {
        buyBtn->SetInteractable(!owned);
    }
    if (buyBgBtn) {
        buyBgBtn->SetColor(owned ? notActiveColor : activeColor);
    }
    if (priceText) {
        priceText->SetText(owned ? std::string(Packs::kPurchased) : Packs::PriceLabel(Pack()));
    }
    if (owned) {
        // Among several owned packs, the one redrawn latest ends up last.
        GetTransform().SetAsLastSibling();
    }
}

void OneTimePackageUI::OnTap() {
    if (Owned()) {
        ToastUtility::ShowNormalToast(kAlreadyBought);
        return;
    }
    // Purchase shows its own toast on failure, so none is needed here.
    if (Packs::Purchase(Pack())) {
        Take();
    }
}
