#pragma once

// Helpers between glm and Bullet, for the physics sources only (it pulls in Bullet).

#include <algorithm>
#include <memory>

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <LinearMath/btTransform.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {
class Collider;
}

namespace engine::bullet {

// What a btCollisionObject's user pointer is, by its user index.
constexpr int kColliderObject = 1;
constexpr int kBodyObject = 2;

// The collider a hit or contact on `object` refers to (`child` picks a body's compound part).
inline Collider* ColliderAt(const btCollisionObject& object, int child) {
    if (object.getUserIndex() == kColliderObject) {
        return static_cast<Collider*>(object.getUserPointer());
    }
    if (object.getUserIndex() == kBodyObject) {
        const auto* compound = static_cast<const btCompoundShape*>(object.getCollisionShape());
        if (child >= 0 && child < compound->getNumChildShapes()) {
            return static_cast<Collider*>(compound->getChildShape(child)->getUserPointer());
        }
    }
    return nullptr;
}

inline btVector3 ToBt(const glm::vec3& v) {
    return btVector3(v.x, v.y, v.z);
}
inline btQuaternion ToBt(const glm::quat& q) {
    return btQuaternion(q.x, q.y, q.z, q.w);
}
inline btTransform ToBt(const glm::vec3& position, const glm::quat& rotation) {
    return btTransform(ToBt(rotation), ToBt(position));
}
inline glm::vec3 ToGlm(const btVector3& v) {
    return glm::vec3(v.x(), v.y(), v.z());
}
inline glm::quat ToGlm(const btQuaternion& q) {
    return glm::quat(q.w(), q.x(), q.y(), q.z());
}

// Bullet keeps a box's collision margin inside its half extents; thin boxes (shelf boards, goods)
// need a margin below their smallest half extent or the shape turns inside out.
inline std::unique_ptr<btBoxShape> MakeBoxShape(const glm::vec3& halfExtents) {
    const glm::vec3 half = glm::max(glm::abs(halfExtents), glm::vec3(0.005f));
    auto box = std::make_unique<btBoxShape>(ToBt(half));
    box->setMargin(std::clamp(0.2f * std::min({half.x, half.y, half.z}), 0.001f, 0.04f));
    return box;
}

}  // namespace engine::bullet
