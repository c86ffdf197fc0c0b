/*
 * Fits the counter's bar end and collider to a licence level, read from the save data or passed
 * in. The bar end moves at once, while the collider follows in a delayed call.
 */
#include "game/world/checkout/CounterVisualOnUpgrade.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/TweenManager.h"
#include "game/data/SaveDataService.h"
#include "game/framework/services/Service.h"

void CounterVisualOnUpgrade::ResetVisual() {
    const auto* saves = Vantor::Dravo::Runtime::Service::Get<SaveDataService>();
    if (!saves || !saves->LicenseSaveData) {
        engine::Log::Warning("CounterVisualOnUpgrade: no licences to read; the counter keeps its look");
        return;
    }
    ResetVisual(saves->LicenseSaveData->GetCounterLevel());
}

void CounterVisualOnUpgrade::ResetVisual(int level) {
    if (level <= 0 || upgradeInfos.empty()) {
        return;
    }
    // The level is the index, capped at the last row: with four rows, level 2 takes row 2 and
    // level 9 takes row 3.
    const BoxColliderInfo& row =
        upgradeInfos[std::min<std::size_t>(static_cast<std::size_t>(level), upgradeInfos.size() - 1)];
    if (counterBarJoint && row.upgradePosition) {
        counterBarJoint->SetPosition(row.upgradePosition->Position());
    }
    // The delayed call gets its own copies, so it depends neither on this component nor on the row
    // still existing when it runs.
    engine::Ref<engine::BoxCollider> collider = counterBoxCollider;
    const glm::vec3 center = row.center;
    const glm::vec3 size = row.size;
    engine::Engine::Current().Tweens().DelayedCall(
        kColliderDelay,
        [collider, center, size] {
            if (collider) {
                collider->SetCenter(center);
                collider->SetSize(size);
            }
        },
        true);
}
