#pragma once

#include <functional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class VirtualCamera;

// Shows the best VirtualCamera (see VirtualCameraRegistry::Highest). Each LateUpdate, after the
// game's and the virtual cameras' own, it copies that camera's world pose to its own Transform
// and its field of view to FieldOfView() and, when set, the sink (each frame a camera is shown).
// With no camera enabled it keeps what it showed last. A blend time eases each change of camera
// from the view shown to the new camera's (moving) view; 0 cuts. On an object with a Camera and no
// sink of its own, the field of view goes to that Camera.
class CameraBrain final : public Component {
public:
    static constexpr int kExecutionOrder = 31000;

    // nullptr before the first LateUpdate, when no camera is enabled, or once the shown one is
    // destroyed.
    VirtualCamera* ActiveVirtualCamera() const { return active_.Get(); }
    float FieldOfView() const { return fieldOfView_; }
    void SetFieldOfViewSink(std::function<void(float)> sink) { sink_ = std::move(sink); }

    float BlendTime() const { return blendTime_; }
    void SetBlendTime(float seconds) { blendTime_ = seconds > 0.f ? seconds : 0.f; }
    bool IsBlending() const { return blending_; }

    // Picks and copies now; LateUpdate calls it with the frame's delta time.
    void UpdateCamera(float deltaSeconds);

    void Awake() override;
    void LateUpdate() override;

private:
    Ref<VirtualCamera> active_;
    std::function<void(float)> sink_;
    glm::vec3 fromPosition_{0.f};
    glm::quat fromRotation_{1.f, 0.f, 0.f, 0.f};
    float fromFieldOfView_ = 60.f;
    float fieldOfView_ = 60.f;
    float blendTime_ = 0.f;
    float blendElapsed_ = 0.f;
    bool blending_ = false;
    bool shownAny_ = false;
};

}  // namespace engine
