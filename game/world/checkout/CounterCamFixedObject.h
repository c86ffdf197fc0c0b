#pragma once

// The player's mount at a checkout counter: the counter's fixed camera takes over, the player
// stands behind the counter and every tap becomes a tap into the world.

#include <glm/glm.hpp>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/world/interact/ICamFixedObject.h"

class CounterCamFixedObject : public engine::Component, public ICamFixedObject {
public:
    static constexpr const char* kFocusKey = "CounterCamFixedObject";
    static constexpr float kSwitchDelay = 1.f;

    // Scene values: the camera over the counter and where the player stands while working it.
    engine::Ref<engine::VirtualCamera> preSetUpCam;
    engine::Ref<engine::Transform> defaultPlayerStandingPosition;

    void PreSetUpCam() override {}
    glm::vec3 DefaultPlayerStandingPosition() const override;
    // Takes the counter on this object when nobody works it or is coming to; the counter counts as
    // taken from here on, so neither a second mount nor a hire can have it meanwhile.
    engine::Task<void> TransitCam(MainPlayer& player) override;
    void TransitCam() override {}
    engine::Transform& GetTransform() override { return Component::GetTransform(); }
};
