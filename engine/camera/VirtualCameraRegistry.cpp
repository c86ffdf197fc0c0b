#include "engine/camera/VirtualCameraRegistry.h"

#include <algorithm>

#include "engine/camera/VirtualCamera.h"

namespace engine {

void VirtualCameraRegistry::Add(VirtualCamera& camera) {
    if (std::find(cameras_.begin(), cameras_.end(), &camera) == cameras_.end()) {
        cameras_.push_back(&camera);
    }
}

void VirtualCameraRegistry::Remove(VirtualCamera& camera) {
    std::erase(cameras_, &camera);
}

VirtualCamera* VirtualCameraRegistry::Highest() const {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* camera : cameras_) {
        if (!best || camera->Priority() > best->Priority() ||
            (camera->Priority() == best->Priority() && camera->ActivationStamp() > best->ActivationStamp())) {
            best = camera;
        }
    }
    return best;
}

}  // namespace engine
