#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A sphere around `center` (local space). A non-uniform scale uses its largest axis.
class SphereCollider final : public Collider {
public:
    const glm::vec3& Center() const { return center_; }
    void SetCenter(const glm::vec3& center);
    float Radius() const { return radius_; }
    void SetRadius(float radius);

    Bounds GetBounds() const override;

protected:
    void BuildShapes(const glm::vec3& scale, std::vector<ShapePart>& out) const override;

private:
    float ScaledRadius() const;

    glm::vec3 center_{0.f};
    float radius_ = 0.5f;
};

}  // namespace engine
