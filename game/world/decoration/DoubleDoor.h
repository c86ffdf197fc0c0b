#pragma once

#include "engine/core/Component.h"
#include "engine/core/LayerMask.h"
#include "game/world/interact/IEnvironmentDecoration.h"

// The entrance door: greets whoever on a detectLayer layer walks into its trigger from the street
// side (in front of the door along its forward vector). Leaving, or coming from inside, is quiet.
class DoubleDoor : public engine::Component, public IEnvironmentDecoration {
public:
    engine::LayerMask detectLayer;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnEnvironmentDecorationTrigger() override {}
    engine::Transform& TargetTransform() override { return GetTransform(); }
};
