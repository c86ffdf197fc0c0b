#include "engine/physics/Collider.h"

#include <btBulletCollisionCommon.h>

#include "engine/core/CurrentInstance.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Collider::Collider() = default;

Collider::~Collider() {
    // Only reached registered when destroyed without the disable step; nobody is told then.
    if (world_) {
        world_->RemoveCollider(*this, false);
    }
}

void Collider::SetIsTrigger(bool trigger) {
    if (trigger == isTrigger_) {
        return;
    }
    isTrigger_ = trigger;
    if (world_) {
        world_->ReinsertCollider(*this);
    }
}

const std::string& Collider::Tag() const {
    return GetGameObject().Tag();
}

bool Collider::CompareTag(std::string_view tag) const {
    return GetGameObject().CompareTag(tag);
}

int Collider::Layer() const {
    return GetGameObject().Layer();
}

void Collider::OnEnable() {
    CurrentInstance<PhysicsWorld>::Get().AddCollider(*this);
}

void Collider::OnDisable() {
    if (world_) {
        world_->RemoveCollider(*this, true);
    }
}

void Collider::ShapeChanged() {
    if (world_) {
        world_->RebuildCollider(*this);
    }
}

Bounds Collider::LocalBoxBounds(const glm::vec3& center, const glm::vec3& halfSize) const {
    const glm::mat4& toWorld = GetTransform().LocalToWorldMatrix();
    const glm::vec3 worldCenter(toWorld * glm::vec4(center, 1.f));
    // Each world axis gathers the projections of the three scaled, rotated local half axes.
    const glm::mat3 axes(toWorld);
    glm::vec3 extents(0.f);
    for (int local = 0; local < 3; ++local) {
        extents += glm::abs(axes[local]) * std::abs(halfSize[local]);
    }
    Bounds bounds;
    bounds.center = worldCenter;
    bounds.extents = extents;
    return bounds;
}

}  // namespace engine
