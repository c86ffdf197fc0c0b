#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class Collider;

// How the motor judged one hit. IsStable: the surface can be stood on (not steeper than the
// motor's MaxStableSlopeAngle). ValidStepDetected: an obstruction the character can step onto
// (no higher than MaxStepHeight, with stable ground on top); the motor steps up when it stays set.
struct HitStabilityReport {
    bool IsStable = false;
    bool ValidStepDetected = false;
};

// What drives a KinematicCharacterMotor. Each physics step the motor calls, in this order:
//   UpdateRotation, UpdateVelocity, BeforeCharacterUpdate,
//   (its move: overlaps, sweeps, ground probing, with the hit slots below),
//   PostGroundingUpdate, AfterCharacterUpdate.
// UpdateVelocity sees the grounding of the step before; PostGroundingUpdate and
// AfterCharacterUpdate see this step's. The controller applies gravity itself.
class ICharacterController {
public:
    virtual ~ICharacterController() = default;

    // Turn or replace the rotation (the motor keeps it normalised).
    virtual void UpdateRotation(glm::quat& currentRotation, float deltaTime) = 0;
    // Set the velocity the motor moves by this step.
    virtual void UpdateVelocity(glm::vec3& currentVelocity, float deltaTime) = 0;
    virtual void BeforeCharacterUpdate(float deltaTime) = 0;
    virtual void PostGroundingUpdate(float deltaTime) = 0;
    virtual void AfterCharacterUpdate(float deltaTime) = 0;

    // False makes the character pass through that collider.
    virtual bool IsColliderValidForCollisions(Collider& collider) = 0;
    // Ground found by the probe below the character, after ProcessHitStabilityReport.
    virtual void OnGroundHit(Collider& hitCollider, const glm::vec3& hitNormal, const glm::vec3& hitPoint,
                             const HitStabilityReport& report) = 0;
    // A hit while moving, after ProcessHitStabilityReport; the report may still be changed.
    virtual void OnMovementHit(Collider& hitCollider, const glm::vec3& hitNormal, const glm::vec3& hitPoint,
                               HitStabilityReport& report) = 0;
    // Every ground and movement hit, with the character's pose at that moment; may override the
    // motor's judgement.
    virtual void ProcessHitStabilityReport(Collider& hitCollider, const glm::vec3& hitNormal,
                                           const glm::vec3& hitPoint, const glm::vec3& atCharacterPosition,
                                           const glm::quat& atCharacterRotation,
                                           HitStabilityReport& report) = 0;
    // The character was found overlapping this collider at the start of its move (and is pushed out).
    virtual void OnDiscreteCollisionDetected(Collider& hitCollider) = 0;
};

}  // namespace engine
