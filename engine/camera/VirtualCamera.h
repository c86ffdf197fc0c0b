#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Transform;

// A pose and lens a CameraBrain can show; its Transform is the pose. The enabled camera with the
// highest Priority is shown; a tie goes to the one whose Priority was set, or that was enabled,
// last. Optional targets, applied each LateUpdate after the game's own LateUpdates and before
// the brain's: Follow places the camera at the target's position plus an offset, LookAt turns it
// to face the target.
class VirtualCamera final : public Component {
public:
    static constexpr int kExecutionOrder = 30000;
    static constexpr float kDefaultFieldOfView = 60.f;

    int Priority() const { return priority_; }
    // Setting it, to any value, also makes this camera the latest raised.
    void SetPriority(int priority);
    // Vertical, in degrees; kept within 1..179.
    float FieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees);

    Transform* Follow() const { return follow_.Get(); }
    const glm::vec3& FollowOffset() const { return followOffset_; }
    // nullptr clears; the offset is in world space.
    void SetFollow(Transform* target, const glm::vec3& offset = glm::vec3(0.f));
    Transform* LookAt() const { return lookAt_.Get(); }
    void SetLookAt(Transform* target);
    // Applies Follow and LookAt now; LateUpdate does this each frame.
    void UpdateTargets();

    std::uint64_t ActivationStamp() const { return activation_; }

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override { UpdateTargets(); }

private:
    static Ref<Transform> RefTo(Transform* target);

    Ref<Transform> follow_;
    Ref<Transform> lookAt_;
    glm::vec3 followOffset_{0.f};
    std::uint64_t activation_ = 0;
    int priority_ = 0;
    float fieldOfView_ = kDefaultFieldOfView;
};

}  // namespace engine
