#pragma once

#include <glm/glm.hpp>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/world/interact/ICamFixedObject.h"

// One preview camera of the decoration shop: mounting it raises its camera over the player's,
// resetting lowers it again.
class DecorCamFixedObject : public engine::Component, public ICamFixedObject {
public:
    // Both set by the scene: the camera and where a mounted player would stand (on the floor
    // under the camera).
    engine::Ref<engine::VirtualCamera> preSetUpCam;
    engine::Ref<engine::Transform> defaultPlayerStandingPosition;

    static constexpr int kResetPriority = 1;

    // The camera comes from the scene ready as it is.
    void PreSetUpCam() override {}
    glm::vec3 DefaultPlayerStandingPosition() const override;
    // Waits a frame; the preview never moves the player.
    engine::Task<void> TransitCam(MainPlayer& player) override;
    // The player's camera freezes and this one is shown.
    void TransitCam() override;
    void ResetCam();
    engine::Transform& GetTransform() override { return Component::GetTransform(); }
};
