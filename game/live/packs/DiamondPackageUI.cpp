/*
 * Sells a diamond pack for real money, with the jackpot applied to its diamonds but not to its
 * price. Init and OnEnable both redraw from jackpotValue, and label and grant both go through
 * Amount, so the player gets what was shown. A tap grants only after Packs::Purchase returns true.
 */
#include "game/live/packs/DiamondPackageUI.h"

#include "engine/core/GameObject.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/currency/Diamond.h"
#include "game/live/packs/JackpotUtility.h"
#include "game/ui/toast/ToastUtility.h"
#include "game/utility/EngineUtilityExtension.h"
#include "game/utility/UXUtility.h"

void DiamondPackageUI::Init(float jackpotRdValue) {
    jackpotValue = jackpotRdValue;
    Redraw();
}

void DiamondPackageUI::OnEnable() {
    Redraw();
    listener = EngineUtilityExtension::ListenClick(button, this, &DiamondPackageUI::OnTap);
}

void DiamondPackageUI::OnDisable() {
    // 0 means no listener is registered, so a repeated disable removes nothing.
    if (button && listener) {
        button->onClick.RemoveListener(listener);
    }
    listener = 0;
}

int DiamondPackageUI::Amount() const {
    // DiamondPack2 at 1.25 gives 312.5, which rounds to the even 312.
    return Diamond(Packs::Diamonds(pack)) * jackpotValue;
}

void DiamondPackageUI::Redraw() {
    if (priceText) {
        priceText->SetText(Packs::PriceLabel(pack));
    }
    if (valueText) {
        valueText->SetText(engine::NumberFormat::Composite("+{0}", Amount()));
    }
    JackpotUtility::Decorate(jackpotValueTag, jackpotDecors, jackpotValue);
}

void DiamondPackageUI::OnTap() {
    UXUtility::PlaySfx(kClickSound);
    // Purchase has already shown the error toast when it returns false.
    if (!Packs::Purchase(pack)) {
        return;
    }
    UXUtility::Vibrate(VibrateStyle::Medium);
    ToastUtility::FlyResource(EffectFlyType::Diamond, button->GetTransform().Position());
    Diamond::UpdateManual(Amount());
}
