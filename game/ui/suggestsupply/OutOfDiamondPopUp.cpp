/*
 * Fills the labels when the screen opens and grants diamonds in two ways: a store purchase,
 * credited here, and a watched ad, whose reward is handed out as a callback.
 */
#include "game/ui/suggestsupply/OutOfDiamondPopUp.h"

#include "engine/core/GameObject.h"
#include "engine/platform/PurchaseStore.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/GameConst.h"
#include "game/data/currency/Diamond.h"
#include "game/ui/toast/ToastUtility.h"
#include "game/utility/UXUtility.h"

using engine::NumberFormat;

void OutOfDiamondPopUp::OnEnable() {
    if (diamondValueText) {
        diamondValueText->SetText(NumberFormat::Composite("+{0}", packDiamonds));
    }
    if (diamondCostText) {
        diamondCostText->SetText(packPriceLabel);
    }
    if (adsValueText) {
        adsValueText->SetText(NumberFormat::Composite("+{0}", GameConst::AdsFreeDiamond));
    }
}

void OutOfDiamondPopUp::OnBuyWithDiamond() {
    UXUtility::PlaySfx(kClickSound);
    // This buys the store product and spends no diamonds. A failed purchase returns before the
    // flying effect and the credit.
    if (!engine::PurchaseStore::Purchase(packProductId)) {
        ToastUtility::ShowErrorToast(kPurchaseFailed);
        return;
    }
    UXUtility::Vibrate(VibrateStyle::Medium);
    ToastUtility::FlyResource(EffectFlyType::Diamond, buyWithDiamondBtn->GetTransform().Position());
    Diamond::UpdateManual(packDiamonds);
}

std::function<void()> OutOfDiamondPopUp::AdsReward() const {
    // Returned rather than run, so the diamonds arrive when the caller invokes it. It captures
    // nothing and so does not depend on this screen still existing.
    return [] { Diamond::UpdateManual(GameConst::AdsFreeDiamond); };
}
