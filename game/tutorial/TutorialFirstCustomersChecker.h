#pragma once

#include "engine/async/Task.h"
#include "engine/core/Component.h"

// On later runs, starts the check-out coaching after the next physics step of the scene's start
// when the first guide was played and the coaching not yet completed. (In the run that plays the
// first guide, the guide starts the coaching itself.)
class TutorialFirstCustomersChecker : public engine::Component {
public:
    void Start() override;

private:
    engine::Task<void> CheckAfterPhysicsStep();
};
