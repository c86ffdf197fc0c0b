#pragma once

// A pedestrian who walks a street path from end to end and goes back to the pool; no agent, no
// entrance, no shelves, never saved.

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/world/customer/PathHolder.h"

class CustomerVisual;

class StreetCustomer : public engine::Component {
public:
    engine::Ref<CustomerVisual> customerVisual;
    float speed = 1.1f;
    // One of the scene's street paths (PathHolder); none until the pedestrian starts.
    PathHolder::Path path;
    float distanceTravelled = 0.f;

    // Each time the pedestrian comes out of the pool it starts itself.
    void OnEnable() override { Init(); }
    // A street path, a look, then the walk (stepped once per frame).
    void Init();

private:
    // The end test comes before each move, so a path of length 0 ends at the first step.
    engine::Task<void> MoveWithPath();
    void End();
};
