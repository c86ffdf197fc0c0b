#pragma once

// What the player hands its character controller each frame.

#include <glm/gtc/quaternion.hpp>

struct PlayerMovementInputs {
    float MoveAxisForward = 0.f;
    float MoveAxisRight = 0.f;
    glm::quat CameraRotation{1.f, 0.f, 0.f, 0.f};
    bool JumpDown = false;
};
