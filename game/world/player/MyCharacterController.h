/*
 * Keeps movement tuning and jump state between two callers that run on different clocks. SetInputs
 * takes the player's input for the frame, and the motor's callbacks come during the physics step,
 * so the fields are what carries a stick direction or a jump press from one to the other. Start
 * has to register the controller with its motor before those callbacks can arrive. The tuning
 * values are public, while the jump state is private and changes only through the methods here.
 */
#pragma once

// The player's character controller: the kinematic character motor on the same object asks it
// for rotation and velocity every physics step. It walks where the stick points relative to the
// camera, always faces the camera's heading, and jumps.

#include <limits>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/ICharacterController.h"
#include "engine/physics/KinematicCharacterMotor.h"
#include "game/world/player/PlayerMovementInputs.h"

class MyCharacterController final : public engine::Component, public engine::ICharacterController {
public:
    float MaxStableMoveSpeed = 10.f;
    float StableMovementSharpness = 15.f;
    float OrientationSharpness = 10.f;
    float MaxAirMoveSpeed = 10.f;
    float AirAccelerationSpeed = 5.f;
    float Drag = 0.1f;
    bool AllowJumpingWhenSliding = false;
    bool AllowDoubleJump = false;
    bool AllowWallJump = false;
    float JumpSpeed = 10.f;
    float JumpPreGroundingGraceTime = 0.f;
    float JumpPostGroundingGraceTime = 0.f;
    glm::vec3 Gravity{0.f, -30.f, 0.f};

    // Its motor, found at start (or now, before that).
    engine::KinematicCharacterMotor* Motor() const {
        // Before Start has filled the field this looks the component up on each call and doesn't
        // store the result, so an early caller pays for a search every time.
        return motor ? motor.Get() : GetComponent<engine::KinematicCharacterMotor>();
    }
    const glm::vec3& MoveInputVector() const { return moveInputVector; }
    const glm::vec3& LookInputVector() const { return lookInputVector; }

    void SetInputs(const PlayerMovementInputs& inputs);

    // Finds its motor and registers with it.
    void Start() override;

    // The motor's current value comes in by reference and the result goes back through the same
    // argument; UpdateVelocity works the same way.
    void UpdateRotation(glm::quat& currentRotation, float deltaTime) override;
    void UpdateVelocity(glm::vec3& currentVelocity, float deltaTime) override;
    void BeforeCharacterUpdate(float) override {}
    void PostGroundingUpdate(float) override {}
    void AfterCharacterUpdate(float deltaTime) override;
    // Accepts every collider, so nothing is filtered out of the character's collisions at this
    // point.
    bool IsColliderValidForCollisions(engine::Collider&) override { return true; }
    void OnGroundHit(engine::Collider&, const glm::vec3&, const glm::vec3&,
                     const engine::HitStabilityReport&) override {}
    void OnMovementHit(engine::Collider& hitCollider, const glm::vec3& hitNormal, const glm::vec3& hitPoint,
                       engine::HitStabilityReport& report) override;
    void ProcessHitStabilityReport(engine::Collider&, const glm::vec3&, const glm::vec3&, const glm::vec3&,
                                   const glm::quat&, engine::HitStabilityReport&) override {}
    void OnDiscreteCollisionDetected(engine::Collider&) override {}

private:
    bool OnJumpableGround() const;

    engine::Ref<engine::KinematicCharacterMotor> motor;
    glm::vec3 moveInputVector{0.f};
    glm::vec3 lookInputVector{0.f};
    glm::vec3 wallJumpNormal{0.f};
    // Infinity means no jump has been asked for: it exceeds any finite grace time and stays
    // infinite when step time is added. Starting at 0 would look like a request made just now.
    float timeSinceJumpRequested = std::numeric_limits<float>::infinity();
    float timeSinceLastAbleToJump = 0.f;
    bool jumpRequested = false;
    bool jumpConsumed = false;
    bool jumpedThisFrame = false;
    bool doubleJumpConsumed = false;
    bool canWallJump = false;
};
