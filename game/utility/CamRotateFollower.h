#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// Turns smoothly after the game camera's rotation, after every frame's update.
class CamRotateFollower : public engine::Component {
public:
    float lerpSpeed = 5.f;
    // The object whose rotation is followed; the game camera's from the start on.
    engine::Ref<engine::GameObject> toFollow;

    void Start() override;
    void LateUpdate() override;
};
