/*
 * Supplies the cash side of the shared exchange item: the label keeps the fraction, while Grant
 * receives an amount already cut to whole.
 */
#include "game/live/packs/CashPackageUI.h"

#include "game/data/currency/Cash.h"

std::string CashPackageUI::ValueLabel(float amount) const {
    return engine::NumberFormat::Composite("+{0}", amount);
}

void CashPackageUI::Grant(int amount, const glm::vec3& from) {
    Cash::UpdateManual(static_cast<float>(amount));
    ToastUtility::FlyResource(EffectFlyType::Cash, from);
}
