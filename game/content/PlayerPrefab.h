#pragma once

// The store's first-person player: the body with its motor, controller, aim and interaction guard;
// the camera rig with the player's own virtual camera and the carry point; the main camera; the
// button registry; and, on a canvas, the full-screen look area with the movement stick over it.

#include <glm/glm.hpp>

namespace engine {
class Camera;
class Canvas;
class GameObject;
class Transform;
class VirtualCamera;
}  // namespace engine

class CameraDragger;
class CustomCharacterCamera;
class GameCamera;
class InputSystem;
class InteractiveInputResolver;
class Joystick;
class MainPlayer;
class MyCharacterController;
class RaycastShooter;

struct PlayerPrefabParts {
    MainPlayer* player = nullptr;
    MyCharacterController* controller = nullptr;
    RaycastShooter* shooter = nullptr;
    InteractiveInputResolver* resolver = nullptr;
    CustomCharacterCamera* rig = nullptr;
    engine::VirtualCamera* playerCam = nullptr;
    engine::Camera* mainCamera = nullptr;
    GameCamera* gameCamera = nullptr;
    InputSystem* inputs = nullptr;
    engine::Canvas* canvas = nullptr;
    CameraDragger* dragger = nullptr;
    Joystick* joystick = nullptr;
};

struct PlayerPrefab {
    static constexpr int kPlayerLayer = 3;
    static constexpr const char* kPlayerTag = "PlayerBody";
    static constexpr float kEyeHeight = 1.6f;
    static constexpr float kCapsuleRadius = 0.35f;
    static constexpr float kCapsuleHeight = 1.8f;
    static constexpr float kWalkSpeed = 4.5f;
    // The stick's background and the area around it that keeps the finger, lower left.
    static constexpr float kStickSize = 180.f;
    static constexpr float kStickAreaSize = 300.f;
    static constexpr float kStickMargin = 40.f;

    // Builds the player under `parent` (the scene root when nullptr) standing at `position` facing
    // `yawDegrees` (0 faces +z). The look area and the stick go on `uiParent`, else on a canvas of
    // their own; screens that must lie over them (the action buttons) need a higher sorting order.
    // The button registry gathers the buttons that exist now; call InputSystem::Collect after making
    // the rest.
    static PlayerPrefabParts Build(engine::Transform* parent, const glm::vec3& position, float yawDegrees,
                                   engine::Transform* uiParent = nullptr);
};
