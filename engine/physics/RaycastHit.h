#pragma once

#include <glm/glm.hpp>

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// One hit of a ray or shape cast. The collider pointer is valid until that collider is destroyed;
// use it at once or keep a Ref.
struct RaycastHit {
    Collider* collider = nullptr;
    glm::vec3 point{0.f};   // where the surface was hit
    glm::vec3 normal{0.f};  // the surface normal there, facing the caster
    float distance = 0.f;   // along the cast direction, from the origin (for shapes: of their centre)

    GameObject& GetGameObject() const;
    Transform& GetTransform() const;
    // The body the collider is part of, or nullptr for a static collider.
    Rigidbody* GetRigidbody() const;
};

}  // namespace engine
