/*
 * Turns stored player inputs into the rotation and velocity of a KinematicCharacterMotor, which
 * gets this object as its controller in Start. SetInputs only records the wanted move, heading and
 * jump; UpdateRotation and UpdateVelocity apply them, and AfterCharacterUpdate settles the jump
 * timers against the ground state. The jump flags carry over between these calls, so a press can
 * wait a short time for the ground.
 */
#include "game/world/player/MyCharacterController.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/MathUtil.h"

namespace {

namespace m = engine::math;

// The share of the remaining gap to close in one step, independent of frame rate: sharpness 15
// over 0.02 s gives about 0.26, and two steps of 0.01 s close the same share.
float Smoothing(float sharpness, float deltaTime) {
    return 1.f - std::exp(-sharpness * deltaTime);
}

glm::vec3 NormalizedOrZero(const glm::vec3& v) {
    const float length = glm::length(v);
    return length > m::kEpsilon ? v / length : glm::vec3(0.f);
}

}  // namespace

void MyCharacterController::Start() {
    motor = GetComponent<engine::KinematicCharacterMotor>();
    if (!motor) {
        engine::Log::Error("MyCharacterController: no KinematicCharacterMotor on " + GetGameObject().Name());
        return;
    }
    motor->SetCharacterController(engine::Ref<engine::ICharacterController>(this));
}

void MyCharacterController::SetInputs(const PlayerMovementInputs& inputs) {
    glm::vec3 move(inputs.MoveAxisRight, 0.f, inputs.MoveAxisForward);
    // Only longer inputs are shortened, so a diagonal is no faster than straight ahead while a
    // half-pushed stick still gives half speed.
    if (glm::length(move) > 1.f) {
        move = glm::normalize(move);
    }
    const glm::vec3 up = motor ? motor->CharacterUp() : glm::vec3(0.f, 1.f, 0.f);
    glm::vec3 planarDirection =
        NormalizedOrZero(m::ProjectOnPlane(inputs.CameraRotation * glm::vec3(0, 0, 1), up));
    // Looking straight down leaves the camera's forward no part in the ground plane, so its up
    // axis gives the heading.
    if (planarDirection == glm::vec3(0.f)) {
        planarDirection = NormalizedOrZero(m::ProjectOnPlane(inputs.CameraRotation * glm::vec3(0, 1, 0), up));
    }
    const glm::quat planarRotation = m::LookRotation(planarDirection, up);
    moveInputVector = planarRotation * move;
    lookInputVector = planarDirection;
    // Set but not cleared here: a later call without a press must not drop a request that
    // UpdateVelocity has yet to see.
    if (inputs.JumpDown) {
        timeSinceJumpRequested = 0.f;
        jumpRequested = true;
    }
}

bool MyCharacterController::OnJumpableGround() const {
    const engine::CharacterGroundingReport& ground = motor->GroundingStatus();
    return AllowJumpingWhenSliding ? ground.FoundAnyGround : ground.IsStableOnGround;
}

void MyCharacterController::UpdateRotation(glm::quat& currentRotation, float deltaTime) {
    if (lookInputVector == glm::vec3(0.f) || OrientationSharpness <= 0.f || !motor) {
        return;
    }
    const glm::vec3 forward = motor->CharacterForward();
    // Slerp of the two directions, through their rotation.
    const glm::quat between = m::LookRotation(lookInputVector, motor->CharacterUp()) *
                              glm::inverse(m::LookRotation(forward, motor->CharacterUp()));
    const glm::quat partial =
        m::Slerp(glm::quat(1.f, 0.f, 0.f, 0.f), between, Smoothing(OrientationSharpness, deltaTime));
    const glm::vec3 direction = NormalizedOrZero(partial * forward);
    if (direction != glm::vec3(0.f)) {
        currentRotation = m::LookRotation(direction, motor->CharacterUp());
    }
}

void MyCharacterController::UpdateVelocity(glm::vec3& currentVelocity, float deltaTime) {
    if (!motor) {
        return;
    }
    engine::KinematicCharacterMotor& kmotor = *motor;
    const engine::CharacterGroundingReport& ground = kmotor.GroundingStatus();
    const glm::vec3 up = kmotor.CharacterUp();
    if (ground.IsStableOnGround) {
        const float speed = glm::length(currentVelocity);
        currentVelocity = kmotor.GetDirectionTangentToSurface(currentVelocity, ground.GroundNormal) * speed;
        const glm::vec3 inputRight = glm::cross(moveInputVector, up);
        // The cross products tilt the move onto the slope, and the input's length restores the
        // stick's strength, so the target speed is the same uphill as on the flat.
        const glm::vec3 reoriented =
            NormalizedOrZero(glm::cross(ground.GroundNormal, inputRight)) * glm::length(moveInputVector);
        const glm::vec3 target = reoriented * MaxStableMoveSpeed;
        currentVelocity = m::Lerp(currentVelocity, target, Smoothing(StableMovementSharpness, deltaTime));
    } else {
        if (glm::length(moveInputVector) > 0.f) {
            glm::vec3 target = moveInputVector * MaxAirMoveSpeed;
            if (ground.FoundAnyGround) {
                // This is the horizontal part of the slope's normal; taking it out of the target
                // keeps air control from pushing up ground too steep to stand on.
                const glm::vec3 obstruction =
                    NormalizedOrZero(glm::cross(glm::cross(up, ground.GroundNormal), up));
                target = m::ProjectOnPlane(target, obstruction);
            }
            // Steering acts only across gravity, so it leaves the fall speed alone.
            currentVelocity +=
                m::ProjectOnPlane(target - currentVelocity, Gravity) * AirAccelerationSpeed * deltaTime;
        }
        currentVelocity += Gravity * deltaTime;
        currentVelocity *= 1.f / (1.f + Drag * deltaTime);
    }

    jumpedThisFrame = false;
    timeSinceJumpRequested += deltaTime;
    if (jumpRequested) {
        const bool grounded = OnJumpableGround();
        if (AllowDoubleJump && jumpConsumed && !doubleJumpConsumed && !grounded) {
            kmotor.ForceUnground(0.1f);
            currentVelocity += up * JumpSpeed - glm::dot(currentVelocity, up) * up;
            jumpRequested = false;
            doubleJumpConsumed = true;
            jumpedThisFrame = true;
        }
        // A first jump also works shortly after leaving the ground: with a grace time of 0.1 s, a
        // press 0.06 s past the edge still jumps.
        if (canWallJump ||
            (!jumpConsumed && (grounded || timeSinceLastAbleToJump <= JumpPostGroundingGraceTime))) {
            glm::vec3 direction = up;
            if (canWallJump) {
                direction = wallJumpNormal;
            } else if (ground.FoundAnyGround && !ground.IsStableOnGround) {
                direction = ground.GroundNormal;
            }
            kmotor.ForceUnground(0.1f);
            // Taking out the present vertical speed makes a jump from a fall as strong as one from
            // rest: falling at 3 with JumpSpeed 10 straight up, the result is 10, not 7.
            currentVelocity += direction * JumpSpeed - glm::dot(currentVelocity, up) * up;
            jumpRequested = false;
            jumpConsumed = true;
            jumpedThisFrame = true;
        }
    }
    // A wall hit counts for one velocity update; OnMovementHit must set it again.
    canWallJump = false;
}

void MyCharacterController::AfterCharacterUpdate(float deltaTime) {
    if (!motor) {
        return;
    }
    // An unused press lapses after the grace time, so a jump asked for just before landing works
    // but an old one does not fire.
    if (jumpRequested && timeSinceJumpRequested > JumpPreGroundingGraceTime) {
        jumpRequested = false;
    }
    if (OnJumpableGround()) {
        // The ground may still be reported in the step of the jump itself; clearing the flags then
        // would allow a second jump.
        if (!jumpedThisFrame) {
            doubleJumpConsumed = false;
            jumpConsumed = false;
        }
        timeSinceLastAbleToJump = 0.f;
    } else {
        timeSinceLastAbleToJump += deltaTime;
    }
}

void MyCharacterController::OnMovementHit(engine::Collider&, const glm::vec3& hitNormal, const glm::vec3&,
                                          engine::HitStabilityReport& report) {
    if (AllowWallJump && motor && !motor->GroundingStatus().IsStableOnGround && !report.IsStable) {
        canWallJump = true;
        wallJumpNormal = hitNormal;
    }
}
