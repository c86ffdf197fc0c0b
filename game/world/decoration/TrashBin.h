#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "game/world/interact/IEnvironmentDecoration.h"

// The store's bin: an emptied carton thrown in flies to targetTransform, and the bin's model shakes.
class TrashBin : public engine::Component, public IEnvironmentDecoration {
public:
    // Both belong to the bin's own object tree and live as long as the bin.
    engine::Transform* targetTransform = nullptr;
    engine::Transform* modelTransform = nullptr;

    void OnEnvironmentDecorationTrigger() override;
    // The bin itself when no target is set.
    engine::Transform& TargetTransform() override {
        return targetTransform ? *targetTransform : GetTransform();
    }
};
