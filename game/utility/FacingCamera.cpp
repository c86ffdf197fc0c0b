#include "game/utility/FacingCamera.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/MathUtil.h"
#include "game/utility/IGameCamera.h"

engine::Camera* FacingCamera::CameraToFace() {
    if (mainCam) {
        return mainCam.Get();
    }
    if (!gameCam_) {
        IGameCamera* gameCamera = IGameCamera::Find();
        gameCam_ = gameCamera ? gameCamera->Cam() : nullptr;
    }
    return gameCam_.Get();
}

void FacingCamera::FixedUpdate() {
    if (engine::Time::FrameCount() % 2 == 0) {
        return;
    }
    engine::Camera* cam = CameraToFace();
    if (!cam) {
        return;
    }
    glm::vec3 direction = cam->GetTransform().Position() - GetTransform().Position();
    if (!alsoLookUpDown) {
        direction.y = 0.f;
    }
    GetTransform().SetRotation(engine::math::LookRotation(direction, glm::vec3(0.f, 1.f, 0.f)));
}
