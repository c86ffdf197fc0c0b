#include "engine/camera/VirtualCamera.h"

#include <algorithm>

#include "engine/camera/VirtualCameraRegistry.h"
#include "engine/core/CurrentInstance.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/MathUtil.h"

namespace engine {

void VirtualCamera::SetPriority(int priority) {
    priority_ = priority;
    activation_ = CurrentInstance<VirtualCameraRegistry>::Get().NextActivation();
}

void VirtualCamera::SetFieldOfView(float degrees) {
    fieldOfView_ = std::clamp(degrees, 1.f, 179.f);
}

Ref<Transform> VirtualCamera::RefTo(Transform* target) {
    return target ? Ref<Transform>::Of(&target->GetGameObject(), target) : Ref<Transform>();
}

void VirtualCamera::SetFollow(Transform* target, const glm::vec3& offset) {
    follow_ = RefTo(target);
    followOffset_ = offset;
}

void VirtualCamera::SetLookAt(Transform* target) {
    lookAt_ = RefTo(target);
}

void VirtualCamera::UpdateTargets() {
    Transform& transform = GetTransform();
    if (Transform* follow = follow_.Get()) {
        transform.SetPosition(follow->Position() + followOffset_);
    }
    if (Transform* lookAt = lookAt_.Get()) {
        const glm::vec3 toTarget = lookAt->Position() - transform.Position();
        if (glm::length(toTarget) > math::kEpsilon) {
            transform.SetRotation(math::LookRotation(toTarget));
        }
    }
}

void VirtualCamera::OnEnable() {
    VirtualCameraRegistry& registry = CurrentInstance<VirtualCameraRegistry>::Get();
    activation_ = registry.NextActivation();
    registry.Add(*this);
}

void VirtualCamera::OnDisable() {
    CurrentInstance<VirtualCameraRegistry>::Get().Remove(*this);
}

}  // namespace engine
