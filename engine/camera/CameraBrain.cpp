#include "engine/camera/CameraBrain.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/camera/VirtualCameraRegistry.h"
#include "engine/core/CurrentInstance.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/MathUtil.h"

namespace engine {

void CameraBrain::Awake() {
    if (auto* camera = GetComponent<Camera>(); camera && !sink_) {
        sink_ = [lens = Ref<Camera>(camera)](float degrees) {
            if (lens) {
                lens->SetFieldOfView(degrees);
            }
        };
    }
}

void CameraBrain::LateUpdate() {
    UpdateCamera(Time::DeltaTime());
}

void CameraBrain::UpdateCamera(float deltaSeconds) {
    VirtualCamera* camera = CurrentInstance<VirtualCameraRegistry>::Get().Highest();
    if (!camera) {
        active_.Reset();
        blending_ = false;
        return;
    }
    Transform& transform = GetTransform();
    if (camera != active_.Get()) {
        // The first camera is cut to; later changes blend from what is on screen.
        active_ = camera;
        blending_ = shownAny_ && blendTime_ > 0.f;
        blendElapsed_ = 0.f;
        fromPosition_ = transform.Position();
        fromRotation_ = transform.Rotation();
        fromFieldOfView_ = fieldOfView_;
    } else if (blending_) {
        blendElapsed_ += std::max(deltaSeconds, 0.f);
    }
    const Transform& view = camera->GetTransform();
    glm::vec3 position = view.Position();
    glm::quat rotation = view.Rotation();
    float fieldOfView = camera->FieldOfView();
    if (blending_) {
        const float linear = std::min(blendElapsed_ / blendTime_, 1.f);
        if (linear >= 1.f) {
            blending_ = false;
        } else {
            const float eased = linear * linear * (3.f - 2.f * linear);
            position = math::Lerp(fromPosition_, position, eased);
            rotation = math::Slerp(fromRotation_, rotation, eased);
            fieldOfView = math::Lerp(fromFieldOfView_, fieldOfView, eased);
        }
    }
    transform.SetPositionAndRotation(position, rotation);
    fieldOfView_ = fieldOfView;
    shownAny_ = true;
    if (sink_) {
        sink_(fieldOfView_);
    }
}

}  // namespace engine
