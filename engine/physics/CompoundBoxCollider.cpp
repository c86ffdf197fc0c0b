#include "engine/physics/CompoundBoxCollider.h"

#include <btBulletCollisionCommon.h>

#include "engine/core/Transform.h"
#include "engine/physics/BulletUtil.h"

namespace engine {

void CompoundBoxCollider::SetBoxes(std::vector<Box> boxes) {
    boxes_ = std::move(boxes);
    ShapeChanged();
}

void CompoundBoxCollider::AddBox(const glm::vec3& center, const glm::vec3& size) {
    boxes_.push_back({center, glm::abs(size)});
    ShapeChanged();
}

Bounds CompoundBoxCollider::GetBounds() const {
    if (boxes_.empty()) {
        Bounds bounds;
        bounds.center = GetTransform().Position();
        return bounds;
    }
    Bounds bounds = LocalBoxBounds(boxes_.front().center, boxes_.front().size * 0.5f);
    for (std::size_t i = 1; i < boxes_.size(); ++i) {
        bounds.Encapsulate(LocalBoxBounds(boxes_[i].center, boxes_[i].size * 0.5f));
    }
    return bounds;
}

void CompoundBoxCollider::BuildShapes(const glm::vec3& scale, std::vector<ShapePart>& out) const {
    for (const Box& box : boxes_) {
        out.push_back({bullet::MakeBoxShape(box.size * scale * 0.5f), box.center * scale});
    }
}

}  // namespace engine
