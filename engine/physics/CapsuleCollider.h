#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A capsule around `center` whose `height` (caps included) runs along a local axis: 0 = X,
// 1 = Y (the default), 2 = Z. A height below twice the radius makes it a sphere.
class CapsuleCollider final : public Collider {
public:
    const glm::vec3& Center() const { return center_; }
    void SetCenter(const glm::vec3& center);
    float Radius() const { return radius_; }
    void SetRadius(float radius);
    float Height() const { return height_; }
    void SetHeight(float height);
    int Direction() const { return direction_; }
    // Values outside 0..2 are ignored.
    void SetDirection(int axis);

    Bounds GetBounds() const override;

protected:
    void BuildShapes(const glm::vec3& scale, std::vector<ShapePart>& out) const override;

private:
    // Radius and half the straight part, after scaling.
    void ScaledDimensions(const glm::vec3& scale, float& radius, float& halfSegment) const;

    glm::vec3 center_{0.f};
    float radius_ = 0.5f;
    float height_ = 2.f;
    int direction_ = 1;
};

}  // namespace engine
