#pragma once

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "game/data/records/IOnExpValueChangeable.h"

// Starts the level-up tutorial one frame after the experience rises to exactly the check-point
// level, when it was below or at it as the checker was created and no tutorial ran then.
class TutorialLevelUpChecker : public engine::Component, public IOnExpValueChangeable {
public:
    // Subscribed to experience changes.
    bool subcribedCheck = false;

    void Awake() override;
    void OnDestroy() override;
    void OnValueChange(int before, int after) override;

private:
    engine::Task<void> StartNextFrame();
};
