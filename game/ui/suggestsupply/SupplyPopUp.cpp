/*
 * Wires the three buttons of a top-up screen and runs the ad purchase, leaving the diamond
 * purchase and the reward itself to the derived class. The listeners are added in Awake, so an
 * override has to call it or the buttons do nothing.
 */
#include "game/ui/suggestsupply/SupplyPopUp.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/ui/popups/ScreenAds.h"
#include "game/ui/toast/ToastUtility.h"
#include "game/utility/EngineUtilityExtension.h"
#include "game/utility/PopUpUtility.h"
#include "game/utility/UXUtility.h"

void SupplyPopUp::Awake() {
    EngineUtilityExtension::ListenClick(closeBtn, this, &SupplyPopUp::OnClose);
    EngineUtilityExtension::ListenClick(buyWithDiamondBtn, this, &SupplyPopUp::OnBuyWithDiamond);
    EngineUtilityExtension::ListenClick(buyWithAdsBtn, this, &SupplyPopUp::OnBuyWithAds);
}

void SupplyPopUp::OnBuyWithAds() {
    UXUtility::PlaySfx(kClickSound);
    // The ad may end frames later, after the screen has gone: the reward is paid all the same.
    ScreenAds::RequestRewardAds(
        [reward = AdsReward(), type = FlyType(), button = buyWithAdsBtn] {
            // Reward, type and button were captured when the ad was requested, so nothing here
            // touches the screen. Only the flying effect needs the button.
            reward();
            if (button) {
                ToastUtility::FlyResource(type, button->GetTransform().Position());
            }
        },
        [] { ToastUtility::ShowErrorToast(kNoAds); });
}

void SupplyPopUp::OnClose() {
    UXUtility::PlaySfx(kClickSound);
    PopUpUtility::Hide(*this);
}
