#pragma once

#include <variant>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenNode.h"

namespace engine::detail {

// A tween of one transform property. It holds its object by Ref and dies quietly (OnKill, no
// OnComplete) as soon as the object is destroyed.
class TransformTween final : public TweenNode {
public:
    enum class Channel { Position, LocalPosition, Rotation, LocalRotation, LocalScale };

    // Straight to `end`; components outside `axes` are left as they are.
    struct Line {
        glm::vec3 end;
        glm::bvec3 axes{true};
        glm::vec3 start{0.f};
    };
    // The shortest way to a rotation.
    struct Turn {
        glm::quat end;
        glm::quat start{1.f, 0.f, 0.f, 0.f};
    };
    // Euler angles interpolated as numbers, so a turn can pass 360 degrees.
    struct Spin {
        glm::vec3 end;
        glm::vec3 start{0.f};
    };
    // Straight to `end` with `jumps` arcs of `power` above the line on y, landing on `end`.
    struct Jump {
        glm::vec3 end;
        float power;
        int jumps;
        glm::vec3 start{0.f};
    };
    // Out along `amount` and back in swings that shrink to nothing.
    struct Punch {
        glm::vec3 amount;
        int swings;  // half-waves
        float elasticity;
        glm::vec3 start{0.f};
    };
    // Random offsets within `strength`, one per segment, the last back to the start.
    struct Shake {
        glm::vec3 strength;
        int segments;
        float randomness;  // degrees away from swinging straight back
        bool fadeOut;
        glm::vec3 start{0.f};
        int segment = -1;
        glm::vec3 from{0.f};
        glm::vec3 to{0.f};
        glm::vec3 direction{0.f};
    };
    // Catmull-Rom through the points, sampled into a polyline walked at constant speed.
    struct Path {
        std::vector<glm::vec3> nodes;    // the start (read at the start), then the points
        std::vector<glm::vec3> samples;  // on the curve, from the start to the last point
        std::vector<float> lengths;      // arc length at each sample
    };
    using Motion = std::variant<Line, Turn, Spin, Jump, Punch, Shake, Path>;

    TransformTween(Transform& transform, Channel channel, Motion motion);

protected:
    void Begin() override;
    void Apply(float time) override;
    bool TargetGone() const override { return !object_ || TweenNode::TargetGone(); }

private:
    glm::vec3 ReadVector() const;
    void WriteVector(const glm::vec3& value);
    glm::quat ReadRotation() const;
    void WriteRotation(const glm::quat& value);
    glm::vec3 ShakeOffset(Shake& shake, float f);
    static glm::vec3 PathPoint(const Path& path, float f);

    Ref<GameObject> object_;
    Channel channel_;
    Motion motion_;
};

}  // namespace engine::detail
