#pragma once

// The first-person player of the store: each frame it turns the stick and the jump and hand
// buttons into inputs for its character controller and its interaction resolver, then turns the
// look drag into the camera's yaw and pitch. Fixed-camera mode and the tutorial locks freeze it.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class CustomCharacterCamera;
class InteractiveInputResolver;
class Joystick;
class MyCharacterController;

class MainPlayer final : public engine::Component {
public:
    // The look zoom the player always passes: the rig settles at its smallest distance.
    static constexpr float kZoomInput = -2.f;

    engine::Ref<engine::Transform> CameraFollowPoint;
    engine::Ref<CustomCharacterCamera> OrbitCamera;
    engine::Ref<::Joystick> Joystick;
    engine::Ref<MyCharacterController> CharacterMovementController;
    engine::Ref<::InteractiveInputResolver> InteractiveInputResolver;
    glm::vec3 lookInputVector{0.f};
    // Tutorial locks: no movement and no look; forward movement only and no look.
    bool onTutorialForce = false;
    bool onTutorialForceVertical = false;

    void SetCameraFollowPoint(engine::Transform* point);

    void ResetMovementInput();
    // The motor's pose at once, without interpolation; the camera follows at once.
    void Teleport(const glm::vec3& position, const glm::quat& rotation);
    void ToggleOnTutorialForce(bool on) { onTutorialForce = on; }
    void ToggleOnTutorialForceHorizontal(bool on) { onTutorialForceVertical = on; }

    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    bool FixedCam() const;
};
