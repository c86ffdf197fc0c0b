#include "game/utility/CamRotateFollower.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/MathUtil.h"
#include "game/utility/IGameCamera.h"

void CamRotateFollower::Start() {
    IGameCamera* gameCamera = IGameCamera::Find();
    engine::Camera* cam = gameCamera ? gameCamera->Cam() : nullptr;
    toFollow = cam ? &cam->GetGameObject() : nullptr;
}

void CamRotateFollower::LateUpdate() {
    if (!toFollow) {
        return;
    }
    const float t = std::min(engine::Time::DeltaTime() * lerpSpeed, 1.f);
    engine::Transform& own = GetTransform();
    own.SetRotation(engine::math::Slerp(own.Rotation(), toFollow->GetTransform().Rotation(), t));
}
