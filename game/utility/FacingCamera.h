#pragma once

#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// Faces the camera (mainCam, else the game camera) on every other physics step, upright, and also
// tilting up and down unless told not to.
class FacingCamera : public engine::Component {
public:
    bool alsoLookUpDown = true;
    engine::Ref<engine::Camera> mainCam;

    void FixedUpdate() override;

private:
    engine::Camera* CameraToFace();

    // The game camera found last, so the scene is not searched on every step.
    engine::Ref<engine::Camera> gameCam_;
};
