#pragma once

// A world prop that reacts to the player (the trash bin).

#include "engine/core/Transform.h"

class IEnvironmentDecoration {
public:
    virtual ~IEnvironmentDecoration() = default;

    virtual void OnEnvironmentDecorationTrigger() = 0;
    // Where things given to the prop go.
    virtual engine::Transform& TargetTransform() = 0;
};
