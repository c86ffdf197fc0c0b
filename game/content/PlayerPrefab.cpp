/*
 * Assembles the player's object tree in code and hands back pointers to its parts. The order of
 * building follows the wiring: the main camera comes first because the aim and the look area point
 * at it, then the camera rig and the body, then the touch controls, and last the MainPlayer
 * component, which takes the finished rig, stick, controller and resolver. PlayerPrefabParts is
 * filled as the objects appear, and BuildUi both reads it and adds to it, so moving a step can
 * hand a null pointer to a later one.
 */
#include "game/content/PlayerPrefab.h"

#include <string>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/math/MathUtil.h"
#include "engine/physics/KinematicCharacterMotor.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/world/interact/InteractiveInputResolver.h"
#include "game/world/interact/RaycastShooter.h"
#include "game/world/player/CameraDragger.h"
#include "game/world/player/CustomCharacterCamera.h"
#include "game/world/player/FixedJoystick.h"
#include "game/world/player/GameCamera.h"
#include "game/world/player/InputSystem.h"
#include "game/world/player/MainPlayer.h"
#include "game/world/player/MyCharacterController.h"

namespace {

using engine::GameObject;

// Layers of the store (shared with the scene builders).
constexpr std::uint32_t Mask(int layer) {
    // The layer must lie in 0 to 31, since a shift by the full width of the type is undefined.
    // Mask(8) gives 256.
    return 1u << layer;
}
constexpr int kObstacle = 7;
constexpr int kInteractable = 8;
constexpr int kShelfLevel = 10;
constexpr int kEnvDecoration = 11;
constexpr int kNpc = 12;

engine::RectTransform* Rect(const std::string& name, engine::Transform& parent) {
    return GameObject::Create(name, &parent)->AddComponent<engine::RectTransform>();
}

// A corner radius of half the side turns the square image into a disc: size 8 gives radius 4.
engine::Image* Circle(const std::string& name, engine::Transform& parent, float size,
                      const glm::vec4& colour) {
    engine::RectTransform* rect = Rect(name, parent);
    rect->SetSizeDelta({size, size});
    auto* image = rect->GetGameObject().AddComponent<engine::Image>();
    image->SetColor(colour);
    image->SetCornerRadius(size / 2.f);
    return image;
}

void BuildUi(PlayerPrefabParts& parts, engine::Transform* uiParent) {
    // When a uiParent is passed in, parts.canvas stays null, so callers cannot count on it. A
    // canvas made here is created without a parent, so it is not part of the tree under Build's
    // own parent.
    if (!uiParent) {
        GameObject* canvasObject = GameObject::Create("PlayerCanvas");
        parts.canvas = canvasObject->AddComponent<engine::Canvas>();
        uiParent = &canvasObject->GetTransform();
    }
    // The look area covers the screen, under everything else.
    engine::RectTransform* area = Rect("TouchArea", *uiParent);
    // Anchors at opposite corners with a zero size delta make the rectangle take its parent's
    // size, whatever the resolution.
    area->SetAnchors({0.f, 0.f}, {1.f, 1.f});
    area->SetSizeDelta({0.f, 0.f});
    area->GetGameObject().AddComponent<engine::Image>()->SetColor(glm::vec4(0.f));
    parts.dragger = area->GetGameObject().AddComponent<CameraDragger>();
    // The main camera has to be in parts before BuildUi runs, or the dragger would be given a null
    // one.
    parts.dragger->Cam = parts.mainCamera;

    // The aim: a dot at the screen's centre, where every aiming ray goes.
    engine::Image* crosshair = Circle("Crosshair", *uiParent, 8.f, {1.f, 1.f, 1.f, 0.85f});
    crosshair->GetRectTransform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // As a raycast target the dot would catch touches that start at the screen's centre, and the
    // look area beneath would miss them.
    crosshair->SetRaycastTarget(false);

    // The stick, lower left, over the look area; its own invisible area keeps a finger that slides
    // past the background's edge on the stick.
    engine::RectTransform* stickArea = Rect("Joystick", *uiParent);
    // With anchors and pivot all in the lower-left corner, the position is the offset of the
    // area's own corner: a margin of 40 and a size of 300 cover 40 to 340 on both axes.
    stickArea->SetAnchors({0.f, 0.f}, {0.f, 0.f});
    stickArea->SetPivot({0.f, 0.f});
    stickArea->SetAnchoredPosition({PlayerPrefab::kStickMargin, PlayerPrefab::kStickMargin});
    stickArea->SetSizeDelta(glm::vec2(PlayerPrefab::kStickAreaSize));
    stickArea->GetGameObject().AddComponent<engine::Image>()->SetColor(glm::vec4(0.f));
    engine::Image* background = Circle("JoystickBackground", stickArea->GetTransform(),
                                       PlayerPrefab::kStickSize, {1.f, 1.f, 1.f, 0.25f});
    // The handle is a child of the background, so it is placed relative to it; its diameter is 180
    // * 0.45 = 81.
    engine::Image* handle = Circle("JoystickHandle", background->GetTransform(),
                                   PlayerPrefab::kStickSize * 0.45f, {1.f, 1.f, 1.f, 0.6f});
    handle->SetRaycastTarget(false);
    auto* stick = stickArea->GetGameObject().AddComponent<FixedJoystick>();
    stick->SetParts(&background->GetRectTransform(), &handle->GetRectTransform());
    parts.joystick = stick;
}

}  // namespace

PlayerPrefabParts PlayerPrefab::Build(engine::Transform* parent, const glm::vec3& position, float yawDegrees,
                                      engine::Transform* uiParent) {
    PlayerPrefabParts parts;
    // Rig and body get this same rotation, so the view and the body start out aligned.
    const glm::quat facing = engine::math::AngleAxis(yawDegrees, glm::vec3(0.f, 1.f, 0.f));

    GameObject* cameraObject = GameObject::Create("Main Camera", parent);
    cameraObject->SetTag(engine::Camera::kMainCameraTag);
    parts.mainCamera = cameraObject->AddComponent<engine::Camera>();
    parts.mainCamera->SetNearClipPlane(0.05f);
    parts.mainCamera->SetFarClipPlane(250.f);
    cameraObject->AddComponent<engine::CameraBrain>();
    parts.gameCamera = cameraObject->AddComponent<GameCamera>();
    parts.gameCamera->SetCam(parts.mainCamera);

    parts.inputs = GameObject::Create("InputSystem", parent)->AddComponent<InputSystem>();

    // First person from the first frame: the rig is made inactive so that its distance is set
    // before it wakes.
    GameObject* rigObject = GameObject::Create("PlayerCameraRig", parent);
    rigObject->SetActive(false);
    // Turning about the y axis leaves a purely vertical offset as it is, so a player at (2, 0, 3)
    // gets a rig at (2, 1.6, 3) for any yaw. That is also where CameraFollowPoint starts.
    rigObject->GetTransform().SetPositionAndRotation(position + facing * glm::vec3(0.f, kEyeHeight, 0.f),
                                                     facing);
    parts.rig = rigObject->AddComponent<CustomCharacterCamera>();
    parts.rig->DefaultDistance = 0.f;
    rigObject->SetActive(true);
    GameObject* vcamObject = GameObject::Create("VCam_Player", &rigObject->GetTransform());
    parts.playerCam = vcamObject->AddComponent<engine::VirtualCamera>();
    parts.playerCam->SetFieldOfView(50.f);
    parts.playerCam->SetPriority(CustomCharacterCamera::kRaisedPriority);
    // Default and current both start on the player's own camera, so the rig has a view set from
    // the outset.
    parts.rig->defaultCam = parts.playerCam;
    parts.rig->currentCam = parts.playerCam;
    // Being a child of the rig, this point keeps its place in the view as the rig turns: 0.2 to
    // the side, 0.32 below the eye and 0.75 ahead.
    GameObject::Create("HoldingPoint", &rigObject->GetTransform())
        ->GetTransform()
        .SetLocalPosition({0.2f, -0.32f, 0.75f});

    GameObject* body = GameObject::Create("Player", parent);
    body->SetLayer(kPlayerLayer);
    body->SetTag(kPlayerTag);
    body->GetTransform().SetPositionAndRotation(position, facing);
    auto* motor = body->AddComponent<engine::KinematicCharacterMotor>();
    // The centre is raised by half the height, 0.9, so the capsule's bottom is at the body's
    // origin and `position` means the feet. Change the height without the offset and the player
    // would sink or float.
    motor->SetCapsuleDimensions(kCapsuleRadius, kCapsuleHeight, glm::vec3(0.f, kCapsuleHeight * 0.5f, 0.f));
    motor->SetMaxStepHeight(0.3f);
    parts.controller = body->AddComponent<MyCharacterController>();
    parts.controller->MaxStableMoveSpeed = kWalkSpeed;
    // Air and ground share one limit, so leaving the ground does not change the top speed.
    parts.controller->MaxAirMoveSpeed = kWalkSpeed;
    GameObject* eye = GameObject::Create("CameraFollowPoint", &body->GetTransform());
    eye->GetTransform().SetLocalPosition({0.f, kEyeHeight, 0.f});

    parts.resolver = body->AddComponent<InteractiveInputResolver>();
    parts.shooter = body->AddComponent<RaycastShooter>();
    // Every mask includes kObstacle, so a ray can also hit whatever stands in front of its target
    // instead of passing through it. This one is 256 | 128 = 384.
    parts.shooter->pickUpRaycastLayerMask = Mask(kInteractable) | Mask(kObstacle);
    parts.shooter->camFixedObjRaycastLayerMask = Mask(kInteractable) | Mask(kObstacle);
    parts.shooter->shelfRaycastLayerMask = Mask(kShelfLevel) | Mask(kObstacle) | Mask(kInteractable);
    parts.shooter->environmentDecorationLayerMask = Mask(kEnvDecoration) | Mask(kObstacle);
    parts.shooter->NPCLayerMask = Mask(kNpc) | Mask(kInteractable) | Mask(kObstacle);
    // The shooter and the resolver refer to each other, so both components must exist before
    // either link is made.
    parts.shooter->interactiveInputResolver = parts.resolver;
    parts.shooter->cam = parts.mainCamera;
    parts.resolver->raycastShooter = parts.shooter;

    // The controls have to be built before the player is wired, because parts.joystick is null
    // until BuildUi returns.
    BuildUi(parts, uiParent);

    parts.player = body->AddComponent<MainPlayer>();
    parts.player->SetCameraFollowPoint(&eye->GetTransform());
    parts.player->OrbitCamera = parts.rig;
    parts.player->Joystick = parts.joystick;
    parts.player->CharacterMovementController = parts.controller;
    parts.player->InteractiveInputResolver = parts.resolver;
    return parts;
}
