/*
 * Pays a currency for a rewarded ad. Subclasses give the base amount and the grant action; Init
 * stores the jackpot and redraws. A tap fixes action, amount and position, then hands them to
 * ThirdPartyPersistent as the success callback.
 */
#include "game/live/packs/FreeWithAdsPackageUI.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/live/ads/ThirdPartyPersistent.h"
#include "game/live/packs/JackpotUtility.h"
#include "game/ui/toast/ToastUtility.h"
#include "game/utility/EngineUtilityExtension.h"
#include "game/utility/UXUtility.h"

void FreeWithAdsPackageUI::Awake() {
    // Registered in Awake and kept through disabling, so enabling again adds no second listener.
    EngineUtilityExtension::ListenClick(button, this, &FreeWithAdsPackageUI::OnTap);
}

void FreeWithAdsPackageUI::Init(float jackpotRdValue) {
    jackpotValue = jackpotRdValue;
    if (value) {
        value->SetText(engine::NumberFormat::Composite("+{0}", Amount()));
    }
    JackpotUtility::Decorate(jackpotValueTag, jackpotDecors, jackpotValue);
}

int FreeWithAdsPackageUI::Amount() const {
    // A base of 10 at 1.25 gives 12.5, shown and paid as 12.
    return static_cast<int>(std::trunc(jackpotValue * static_cast<float>(BaseAmount())));
}

void FreeWithAdsPackageUI::OnTap() {
    UXUtility::PlaySfx(kClickSound);
    // The ad may end frames later; what the tap showed is paid, even if the shop has gone by then.
    const glm::vec3 from = button ? button->GetTransform().Position() : glm::vec3(0.f);
    // Amount() is evaluated now, so a later Init with another jackpot doesn't change this reward.
    ThirdPartyPersistent::Instance()->ShowRewardAds(
        [grant = Granter(), amount = Amount(), from] { grant(amount, from); },
        [] { ToastUtility::ShowErrorToast(kNoAds); });
}
