/*
 * Supplies the energy side of the shared exchange item; its label truncates just as WholeAmount
 * does, so shown and granted amounts agree.
 */
#include "game/live/packs/EnergyPackageUI.h"

#include "game/data/currency/Energy.h"

std::string EnergyPackageUI::ValueLabel(float amount) const {
    return engine::NumberFormat::Composite("+{0}", static_cast<int>(std::trunc(amount)));
}

void EnergyPackageUI::Grant(int amount, const glm::vec3& from) {
    Energy::UpdateManual(amount);
    ToastUtility::FlyResource(EffectFlyType::Energy, from);
}
