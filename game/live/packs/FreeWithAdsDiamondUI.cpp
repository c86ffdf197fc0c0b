/*
 * Supplies the base diamond amount and the grant action for the shared watch-an-ad item.
 */
#include "game/live/packs/FreeWithAdsDiamondUI.h"

#include "game/data/GameConst.h"
#include "game/data/currency/Diamond.h"
#include "game/ui/toast/ToastUtility.h"

int FreeWithAdsDiamondUI::BaseAmount() const {
    return GameConst::AdsFreeDiamond;
}

std::function<void(int, const glm::vec3&)> FreeWithAdsDiamondUI::Granter() const {
    // Captures nothing, so it doesn't depend on this item when the ad ends.
    return [](int amount, const glm::vec3& from) {
        Diamond::UpdateManual(amount);
        ToastUtility::FlyResource(EffectFlyType::Diamond, from);
    };
}
