#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"

class btCollisionObject;
class btCollisionShape;
class btCompoundShape;

namespace engine {

class PhysicsWorld;
class Rigidbody;

// Base of every collider. Without an enabled Rigidbody on its object or an ancestor, a collider is
// static: it follows its Transform when that moves, picked up at the next fixed step (or by
// Physics::SyncTransforms). With one, a solid collider's shape becomes part of that body. A trigger
// stands alone in the world, wherever it belongs, so static and kinematic triggers report too.
// Shape parameters, IsTrigger and enabling take effect at once, queries included. Which body a
// collider belongs to is settled again when it or a body is enabled, and at the next fixed step
// after its object moves to another hierarchy (a new root). Disabling or destroying a collider (or
// deactivating its object) ends its contacts at once: the other side of each trigger contact hears
// OnTriggerExit then; the collider's own object is not told.
class Collider : public Component {
public:
    ~Collider() override;

    bool IsTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);

    // World-space box around the shape at the Transform's current pose.
    virtual Bounds GetBounds() const = 0;

    // The body this collider is part of while both are enabled; nullptr for a static collider.
    Rigidbody* AttachedRigidbody() const { return body_; }

    // The owner's tag and layer.
    const std::string& Tag() const;
    bool CompareTag(std::string_view tag) const;
    int Layer() const;

    void OnEnable() final;
    void OnDisable() final;

protected:
    Collider();  // out of line: the Bullet members are incomplete here

    // One convex piece of the collider: its shape, and its centre in the collider's frame.
    struct ShapePart {
        std::unique_ptr<btCollisionShape> shape;
        glm::vec3 offset{0.f};
    };
    // Appends the pieces for a Transform whose lossy scale is `scale` (absolute values).
    virtual void BuildShapes(const glm::vec3& scale, std::vector<ShapePart>& out) const = 0;
    // Derived classes call this after a shape parameter changed.
    void ShapeChanged();

    // The world box of a local box of `halfSize` around `center`, under the Transform.
    Bounds LocalBoxBounds(const glm::vec3& center, const glm::vec3& halfSize) const;

private:
    friend class PhysicsWorld;
    friend class ContactTracker;

    // Everything below belongs to the PhysicsWorld the collider is registered with.
    PhysicsWorld* world_ = nullptr;
    Rigidbody* body_ = nullptr;
    std::vector<ShapePart> parts_;
    std::unique_ptr<btCompoundShape> ownCompound_;  // a standalone collider of several parts
    std::unique_ptr<btCollisionObject> object_;     // the standalone object, when not in a body
    Transform* syncedRoot_ = nullptr;               // the hierarchy it was attached in
    glm::vec3 builtScale_{1.f};
    glm::vec3 syncedPosition_{0.f};
    glm::quat syncedRotation_{1.f, 0.f, 0.f, 0.f};
    glm::vec3 bodyOffset_{0.f};  // pose in the body's frame, while part of its compound
    glm::quat bodyRotation_{1.f, 0.f, 0.f, 0.f};
    std::size_t registryIndex_ = 0;
    int syncedLayer_ = 0;
    int contactPairs_ = 0;
    bool isTrigger_ = false;
    bool inCompound_ = false;
    bool awake_ = false;
};

}  // namespace engine
