#include "engine/physics/BoxCollider.h"

#include <btBulletCollisionCommon.h>

#include "engine/physics/BulletUtil.h"

namespace engine {

void BoxCollider::SetCenter(const glm::vec3& center) {
    center_ = center;
    ShapeChanged();
}

void BoxCollider::SetSize(const glm::vec3& size) {
    size_ = glm::abs(size);
    ShapeChanged();
}

Bounds BoxCollider::GetBounds() const {
    return LocalBoxBounds(center_, size_ * 0.5f);
}

void BoxCollider::BuildShapes(const glm::vec3& scale, std::vector<ShapePart>& out) const {
    out.push_back({bullet::MakeBoxShape(size_ * scale * 0.5f), center_ * scale});
}

}  // namespace engine
