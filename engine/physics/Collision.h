#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// A point where two colliders touch, seen from the object being told.
struct ContactPoint {
    glm::vec3 point{0.f};
    glm::vec3 normal{0.f};   // the other's surface normal, pointing toward this object
    float separation = 0.f;  // negative while penetrating
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

// What OnCollisionEnter receives: the other side of a new contact. Pointers are valid during the
// callback only.
struct Collision {
    Collider* collider = nullptr;    // the other collider
    Rigidbody* rigidbody = nullptr;  // the body the other collider is part of, or nullptr
    std::vector<ContactPoint> contacts;
    // This object's velocity relative to the other's just before the step that made the contact.
    glm::vec3 relativeVelocity{0.f};
    // The impulse the solver applied to this object through these contacts in that step.
    glm::vec3 impulse{0.f};

    GameObject& GetGameObject() const;
    Transform& GetTransform() const;
};

}  // namespace engine
