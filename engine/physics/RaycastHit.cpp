#include "engine/physics/RaycastHit.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace engine {

GameObject& RaycastHit::GetGameObject() const {
    return collider->GetGameObject();
}

Transform& RaycastHit::GetTransform() const {
    return collider->GetTransform();
}

Rigidbody* RaycastHit::GetRigidbody() const {
    return collider->AttachedRigidbody();
}

}  // namespace engine
