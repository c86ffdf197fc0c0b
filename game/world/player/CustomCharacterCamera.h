#pragma once

// The player's camera rig: its Transform is the first-person camera pose. Each frame it turns yaw
// and pitch from the look input, keeps its distance behind the eye point (first person at
// MinDistance 0) unless something obstructs it, and follows the eye point. Other parts freeze it
// by raising a camera of their own (the fixed-camera mode) or by tweened look-at turns.

#include <array>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Sequence.h"
#include "game/utility/MonoSingleton.h"

class MainPlayer;

class CustomCharacterCamera final : public MonoSingleton<CustomCharacterCamera> {
public:
    static constexpr int MaxObstructions = 32;
    static constexpr int kRaisedPriority = 2;
    static constexpr int kLoweredPriority = 1;

    engine::Ref<engine::VirtualCamera> defaultCam;
    engine::Ref<engine::VirtualCamera> currentCam;
    float savedCamSensitivity = 0.5f;

    glm::vec2 FollowPointFraming{0.f};
    float FollowingSharpness = 10000.f;
    float DefaultDistance = 6.f;
    float MinDistance = 0.f;
    float MaxDistance = 10.f;
    float DistanceMovementSpeed = 5.f;
    float DistanceMovementSharpness = 10.f;
    bool InvertX = false;
    bool InvertY = false;
    float MinVerticalAngle = -90.f;
    float MaxVerticalAngle = 90.f;
    float RotationSpeed = 1.f;
    float RotationSharpness = 10000.f;
    float ObstructionCheckRadius = 0.2f;
    std::uint32_t ObstructionLayers = engine::Physics::kAllLayers;
    float ObstructionSharpness = 10000.f;
    std::vector<engine::Ref<engine::Collider>> IgnoredColliders;
    glm::vec3 PlanarDirection{0.f, 0.f, 1.f};
    float TargetDistance = 6.f;

    // Reads the look sensitivity from the settings record.
    void Awake() override;

    engine::Transform* FollowTransform() const { return followTransform.Get(); }
    void SetFollowTransform(engine::Transform* target);
    void SetRefMainPlayer(MainPlayer* player);
    MainPlayer* PlayerRef() const { return playerRef.Get(); }
    void SetSensitivity(float value) { savedCamSensitivity = value; }
    bool IsFixedCam() const { return fixedCam; }
    float TargetVerticalAngle() const { return targetVerticalAngle; }
    float CurrentDistance() const { return currentDistance; }

    // The camera takes the follow point's pose at once.
    void TeleportCamera();
    // One camera step; nothing in fixed-camera mode or without a follow point.
    void UpdateWithInput(float deltaTime, float zoomInput, const glm::vec3& rotationInput);

    // Tweened turns for the tutorials; each freezes the player's input until it ends. The caller
    // plays or awaits the sequence.
    engine::Sequence RotateToLookAt(const glm::vec3& lookAt, float time);
    engine::Sequence LinearRotateToLookAt(const glm::vec3& lookAt, float time);
    engine::Sequence UpdateManualWithTween(const glm::quat& targetRotation, float time);

    // Raise another camera over the player's own; the player takes no input meanwhile.
    static void OnActiveFixedCam(engine::VirtualCamera& target);
    // Hands the view back: the player's own camera ends uniquely highest.
    static void OnDisableFixedCam();

private:
    void BeginTurn();
    glm::vec3 FollowStep(float deltaTime);

    engine::Ref<engine::Transform> followTransform;
    engine::Ref<MainPlayer> playerRef;
    std::array<engine::RaycastHit, MaxObstructions> obstructions{};
    glm::vec3 currentFollowPosition{0.f};
    float currentDistance = 6.f;
    float targetVerticalAngle = 0.f;
    bool distanceIsObstructed = false;
    bool fixedCam = false;
};
