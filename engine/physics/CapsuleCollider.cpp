#include "engine/physics/CapsuleCollider.h"

#include <algorithm>

#include <btBulletCollisionCommon.h>

namespace engine {

void CapsuleCollider::SetCenter(const glm::vec3& center) {
    center_ = center;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
    radius_ = std::abs(radius);
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = std::abs(height);
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
    if (axis < 0 || axis > 2 || axis == direction_) {
        return;
    }
    direction_ = axis;
    ShapeChanged();
}

void CapsuleCollider::ScaledDimensions(const glm::vec3& scale, float& radius, float& halfSegment) const {
    const auto axis = static_cast<glm::length_t>(direction_);
    const float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    radius = std::max(radius_ * across, 0.001f);
    halfSegment = std::max(height_ * scale[axis] * 0.5f - radius, 0.f);
}

Bounds CapsuleCollider::GetBounds() const {
    const Transform& transform = GetTransform();
    float radius = 0.f;
    float halfSegment = 0.f;
    ScaledDimensions(glm::abs(transform.LossyScale()), radius, halfSegment);
    glm::vec3 axis(0.f);
    axis[static_cast<glm::length_t>(direction_)] = 1.f;
    const glm::vec3 center = transform.TransformPoint(center_);
    const glm::vec3 along = transform.Rotation() * axis * halfSegment;
    Bounds bounds;
    bounds.center = center;
    bounds.extents = glm::abs(along) + glm::vec3(radius);
    return bounds;
}

void CapsuleCollider::BuildShapes(const glm::vec3& scale, std::vector<ShapePart>& out) const {
    float radius = 0.f;
    float halfSegment = 0.f;
    ScaledDimensions(scale, radius, halfSegment);
    std::unique_ptr<btCollisionShape> shape;
    switch (direction_) {
        case 0:
            shape = std::make_unique<btCapsuleShapeX>(radius, halfSegment * 2.f);
            break;
        case 2:
            shape = std::make_unique<btCapsuleShapeZ>(radius, halfSegment * 2.f);
            break;
        default:
            shape = std::make_unique<btCapsuleShape>(radius, halfSegment * 2.f);
            break;
    }
    out.push_back({std::move(shape), center_ * scale});
}

}  // namespace engine
