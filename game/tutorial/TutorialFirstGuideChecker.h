#pragma once

#include "engine/core/Component.h"

// Starts the first guide when it is created, unless a tutorial runs or the guide was started before.
class TutorialFirstGuideChecker : public engine::Component {
public:
    void Awake() override;
};
