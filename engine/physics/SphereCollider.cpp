#include "engine/physics/SphereCollider.h"

#include <algorithm>

#include <btBulletCollisionCommon.h>

namespace engine {

void SphereCollider::SetCenter(const glm::vec3& center) {
    center_ = center;
    ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
    radius_ = std::abs(radius);
    ShapeChanged();
}

float SphereCollider::ScaledRadius() const {
    const glm::vec3 scale = glm::abs(GetTransform().LossyScale());
    return radius_ * std::max({scale.x, scale.y, scale.z});
}

Bounds SphereCollider::GetBounds() const {
    Bounds bounds;
    bounds.center = GetTransform().TransformPoint(center_);
    bounds.extents = glm::vec3(ScaledRadius());
    return bounds;
}

void SphereCollider::BuildShapes(const glm::vec3& scale, std::vector<ShapePart>& out) const {
    const float radius = std::max(radius_ * std::max({scale.x, scale.y, scale.z}), 0.001f);
    out.push_back({std::make_unique<btSphereShape>(radius), center_ * scale});
}

}  // namespace engine
