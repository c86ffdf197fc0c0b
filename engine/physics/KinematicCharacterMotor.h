#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/ICharacterController.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

class CapsuleCollider;
class Collider;

// Where the character stood at the end of a step.
struct CharacterGroundingReport {
    bool FoundAnyGround = false;    // touching something below, stable or not
    bool IsStableOnGround = false;  // standing on ground it can walk on
    glm::vec3 GroundNormal{0.f, 1.f, 0.f};
    glm::vec3 GroundPoint{0.f};
    Ref<Collider> GroundCollider;
};

// A capsule character moved by sweeps against the physics world, not by the simulation. On
// each physics step (before the simulation) it asks its controller for rotation and velocity,
// pushes itself out of overlaps, moves with collide-and-slide (several sweeps, projecting the
// velocity on each plane hit; walls stop it head-on and it slides along them otherwise), steps
// up obstructions no higher than MaxStepHeight, then probes the ground below and, when it stood
// on stable ground, snaps down to it. The new pose goes to the Transform at once (no
// interpolation). Its CapsuleCollider (added if missing) belongs to a kinematic Rigidbody on the
// same object (added if missing), so it pushes dynamic bodies and meets triggers. The capsule
// runs along the character's up; scale is not applied. The pose is read back from the Transform
// at the start of each step, so moving the Transform directly teleports the character.
class KinematicCharacterMotor final : public Component {
public:
    static constexpr int kMaxMoveIterations = 5;
    // The gap kept between the capsule and what it touches.
    static constexpr float kCollisionOffset = 0.01f;

    KinematicCharacterMotor();
    ~KinematicCharacterMotor() override;

    // The controller called each step; without one the motor stands still.
    void SetCharacterController(Ref<ICharacterController> controller) { controller_ = std::move(controller); }
    ICharacterController* CharacterController() const { return controller_.Get(); }

    float CapsuleRadius() const { return radius_; }
    float CapsuleHeight() const { return height_; }
    // The capsule's centre in the character's frame; (0, height / 2, 0) puts the origin at the feet.
    const glm::vec3& CapsuleCenter() const { return center_; }
    void SetCapsuleDimensions(float radius, float height, const glm::vec3& center);
    CapsuleCollider* Capsule() const { return capsule_.Get(); }

    // Degrees from CharacterUp beyond which ground is too steep to stand on.
    float MaxStableSlopeAngle() const { return maxStableSlopeAngle_; }
    void SetMaxStableSlopeAngle(float degrees);
    // 0 turns stepping off.
    float MaxStepHeight() const { return maxStepHeight_; }
    void SetMaxStepHeight(float height);

    // The velocity the motor moved by in its last step (after sliding), handed to UpdateVelocity.
    const glm::vec3& BaseVelocity() const { return baseVelocity_; }
    void SetBaseVelocity(const glm::vec3& velocity) { baseVelocity_ = velocity; }

    const CharacterGroundingReport& GroundingStatus() const { return grounding_; }
    // The report of the step before.
    const CharacterGroundingReport& LastGroundingStatus() const { return lastGrounding_; }
    // Keeps the character off the ground (no probing, no snapping, no stepping) for `time`
    // seconds, and for the current step in any case: for jumps.
    void ForceUnground(float time = 0.1f);
    bool MustUnground() const { return mustUngroundNow_ || mustUngroundTime_ > 0.f; }

    // The pose the motor works with; the same as the Transform's between steps.
    const glm::vec3& Position() const { return position_; }
    const glm::quat& Rotation() const { return rotation_; }
    // Move at once, Transform included, with no sweep: a teleport.
    void SetPosition(const glm::vec3& position);
    void SetRotation(const glm::quat& rotation);
    void SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation);
    glm::vec3 CharacterUp() const { return rotation_ * glm::vec3(0.f, 1.f, 0.f); }
    glm::vec3 CharacterForward() const { return rotation_ * glm::vec3(0.f, 0.f, 1.f); }

    // `direction` turned into the surface's plane, keeping its heading about CharacterUp;
    // normalised (zero for a zero or vertical direction).
    glm::vec3 GetDirectionTangentToSurface(const glm::vec3& direction, const glm::vec3& surfaceNormal) const;
    bool IsStableOnNormal(const glm::vec3& normal) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    // One physics step, called by the world.
    void Simulate(float deltaSeconds);
    void ResolveOverlaps(ICharacterController& controller);
    void Move(ICharacterController& controller, float deltaSeconds);
    void ProbeGround(ICharacterController& controller);
    // Up, forward and down from `from`; the landing pose when a step can be climbed there.
    bool FindStep(const glm::vec3& from, const glm::vec3& direction, float distance, glm::vec3& landing);
    // The capsule swept from the character position `from`, starting a little behind it; the
    // distance returned is from `from` (0 for a surface already touched).
    std::optional<RaycastHit> Sweep(const glm::vec3& from, const glm::vec3& direction, float distance);
    void ApplyCapsule();
    std::uint32_t CollisionMask() const;

    Ref<ICharacterController> controller_;
    Ref<CapsuleCollider> capsule_;
    PhysicsWorld* world_ = nullptr;
    PhysicsQueries::ColliderFilter validCollider_;
    std::vector<PhysicsQueries::Penetration> penetrations_;
    std::vector<Collider*> overlapped_;  // this step's, to tell the controller once each
    CharacterGroundingReport grounding_;
    CharacterGroundingReport lastGrounding_;
    glm::vec3 position_{0.f};
    glm::quat rotation_{1.f, 0.f, 0.f, 0.f};
    glm::vec3 baseVelocity_{0.f};
    glm::vec3 center_{0.f, 1.f, 0.f};
    float radius_ = 0.5f;
    float height_ = 2.f;
    float maxStableSlopeAngle_ = 60.f;
    float cosMaxStableSlope_ = 0.5f;
    float maxStepHeight_ = 0.5f;
    float mustUngroundTime_ = 0.f;
    bool mustUngroundNow_ = false;
    bool groundedForMove_ = false;  // during Move: on stable ground, so walls are met level
    bool teleported_ = false;       // since the world last took the pose
};

}  // namespace engine
