#include "engine/camera/CameraRegistry.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/core/CurrentInstance.h"
#include "engine/core/GameObject.h"

namespace engine {

CameraRegistry& CameraRegistry::Current() {
    return CurrentInstance<CameraRegistry>::Get();
}

void CameraRegistry::Add(Camera& camera) {
    cameras_.push_back(&camera);
}

void CameraRegistry::Remove(Camera& camera) {
    std::erase(cameras_, &camera);
}

Camera* CameraRegistry::MainCamera() const {
    for (Camera* camera : cameras_) {
        if (camera->GetGameObject().CompareTag(Camera::kMainCameraTag)) {
            return camera;
        }
    }
    return cameras_.empty() ? nullptr : cameras_.front();
}

}  // namespace engine
