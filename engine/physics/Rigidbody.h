#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"

class btCompoundShape;
class btRigidBody;

namespace engine {

class Collider;
class PhysicsWorld;

// How AddForce and AddTorque apply their value: over the next step, scaled by mass (Force) or not
// (Acceleration); or at once, scaled by mass (Impulse) or not (VelocityChange).
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// Axes a body may not move along or turn about, in world space.
enum class RigidbodyConstraints : std::uint8_t {
    None = 0,
    FreezePositionX = 1 << 1,
    FreezePositionY = 1 << 2,
    FreezePositionZ = 1 << 3,
    FreezeRotationX = 1 << 4,
    FreezeRotationY = 1 << 5,
    FreezeRotationZ = 1 << 6,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr bool HasConstraint(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<std::uint8_t>(set) & static_cast<std::uint8_t>(flag)) ==
           static_cast<std::uint8_t>(flag);
}

// A simulated body. The solid colliders on its object and its descendants (down to the next
// Rigidbody) make up its shape; its origin is the Transform's position. A dynamic body is moved by
// the simulation, which writes its pose to the Transform after each fixed step; moving the
// Transform yourself teleports it. A kinematic body follows its Transform (or MovePosition) and
// pushes dynamic bodies without being pushed.
class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    float Mass() const { return mass_; }
    void SetMass(float mass);
    bool IsKinematic() const { return kinematic_; }
    // Switching back to dynamic starts the body at rest.
    void SetIsKinematic(bool kinematic);
    bool UseGravity() const { return useGravity_; }
    void SetUseGravity(bool useGravity);
    // Velocity lost per second, as a rate: the speed falls by the factor e^-drag each second.
    float Drag() const { return drag_; }
    void SetDrag(float drag);
    float AngularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    RigidbodyConstraints Constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints constraints);

    glm::vec3 Velocity() const;
    void SetVelocity(const glm::vec3& velocity);
    // Radians per second about each world axis.
    glm::vec3 AngularVelocity() const;
    void SetAngularVelocity(const glm::vec3& velocity);
    // No effect on a kinematic body or one outside the world (disabled).
    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);

    // Moves the body to the pose at the next fixed step; a kinematic body sweeps there, pushing
    // what it meets.
    void MovePosition(const glm::vec3& position);
    void MoveRotation(const glm::quat& rotation);
    // The pose in the simulation.
    glm::vec3 Position() const;
    glm::quat Rotation() const;

    void Sleep();
    void WakeUp();
    // Dynamic bodies only: at rest and left out of the simulation until something touches them.
    bool IsSleeping() const;

    void OnEnable() final;
    void OnDisable() final;

private:
    friend class PhysicsWorld;
    friend class ContactTracker;

    bool InWorld() const { return world_ != nullptr; }

    std::unique_ptr<btCompoundShape> shape_;
    std::unique_ptr<btRigidBody> body_;
    // Registered colliders attached to this body: the compound's parts and its triggers.
    std::vector<Collider*> colliders_;
    PhysicsWorld* world_ = nullptr;
    std::optional<glm::vec3> movePosition_;
    std::optional<glm::quat> moveRotation_;
    glm::vec3 syncedPosition_{0.f};
    glm::quat syncedRotation_{1.f, 0.f, 0.f, 0.f};
    glm::vec3 preStepVelocity_{0.f};
    std::size_t registryIndex_ = 0;
    float mass_ = 1.f;
    float drag_ = 0.f;
    float angularDrag_ = 0.05f;
    int syncedLayer_ = 0;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    bool kinematic_ = false;
    bool useGravity_ = true;
};

}  // namespace engine
