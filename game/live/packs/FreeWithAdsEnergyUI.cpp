/*
 * Supplies the base energy amount and the grant action for the shared watch-an-ad item.
 */
#include "game/live/packs/FreeWithAdsEnergyUI.h"

#include "game/data/GameConst.h"
#include "game/data/currency/Energy.h"
#include "game/ui/toast/ToastUtility.h"

int FreeWithAdsEnergyUI::BaseAmount() const {
    return GameConst::AdsFreeEnergy;
}

std::function<void(int, const glm::vec3&)> FreeWithAdsEnergyUI::Granter() const {
    // Must not capture this: the ad can outlast the item.
    return [](int amount, const glm::vec3& from) {
        Energy::UpdateManual(amount);
        ToastUtility::FlyResource(EffectFlyType::Energy, from);
    };
}
