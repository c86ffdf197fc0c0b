/*
 * Collects the frame's input and hands it on: Update passes stick, jump and hand to the character
 * controller and the interaction resolver, and LateUpdate passes the look drag to the camera.
 * Movement is relative to the camera's rotation as Update finds it, before that frame's drag is
 * applied. Start ties the camera and the resolver to this player, so the references must be set
 * before it runs.
 */
#include "game/world/player/MainPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/KinematicCharacterMotor.h"
#include "game/world/interact/InteractiveInputResolver.h"
#include "game/world/player/CameraDragger.h"
#include "game/world/player/CustomCharacterCamera.h"
#include "game/world/player/InputSystem.h"
#include "game/world/player/Joystick.h"
#include "game/world/player/MyCharacterController.h"
#include "game/world/player/PlayerInteractiveInputs.h"
#include "game/world/player/PlayerMovementInputs.h"

void MainPlayer::SetCameraFollowPoint(engine::Transform* point) {
    CameraFollowPoint = point ? engine::Ref<engine::Transform>::Of(&point->GetGameObject(), point)
                              : engine::Ref<engine::Transform>();
}

bool MainPlayer::FixedCam() const {
    return OrbitCamera && OrbitCamera->IsFixedCam();
}

void MainPlayer::Start() {
    if (CustomCharacterCamera* camera = OrbitCamera.Get()) {
        camera->SetFollowTransform(CameraFollowPoint.Get());
        camera->SetRefMainPlayer(this);
        // Rebuilt from the character's own colliders, so that the camera's obstruction check can
        // pass over the body it follows.
        camera->IgnoredColliders.clear();
        if (CharacterMovementController) {
            for (engine::Collider* collider :
                 CharacterMovementController->GetGameObject().GetComponentsInChildren<engine::Collider>(
                     true)) {
                camera->IgnoredColliders.emplace_back(collider);
            }
        }
    }
    if (InteractiveInputResolver) {
        InteractiveInputResolver->InitReferences(this);
    }
}

void MainPlayer::Update() {
    // The stick takes no input under a fixed camera, so it is not left standing over that view (the
    // counter's register sits where it would be).
    if (::Joystick* stick = Joystick.Get(); stick && stick->GetGameObject().ActiveSelf() == FixedCam()) {
        // Reached only when the stick's state is wrong for the camera mode, so SetActive runs on a
        // change and not every frame.
        stick->GetGameObject().SetActive(!FixedCam());
    }
    if (FixedCam()) {
        // The controller keeps the inputs it last received; ResetMovementInput is what replaces
        // them.
        return;
    }
    InputSystem* buttons = InputSystem::Instance();
    PlayerMovementInputs inputs;
    if (::Joystick* stick = Joystick.Get()) {
        inputs.MoveAxisForward = stick->Vertical();
        inputs.MoveAxisRight = stick->Horizontal();
    }
    inputs.JumpDown = buttons && buttons->IsUse(InputType::Jump);
    if (OrbitCamera) {
        inputs.CameraRotation = OrbitCamera->GetTransform().Rotation();
    }
    // Under this lock a stick pushed 0.7 right and 0.4 forward gives 0.4 forward; pulled back, it
    // gives nothing.
    if (onTutorialForceVertical) {
        inputs.MoveAxisForward = inputs.MoveAxisForward > 0.f ? inputs.MoveAxisForward : 0.f;
        inputs.MoveAxisRight = 0.f;
    }
    if (onTutorialForce) {
        inputs.MoveAxisForward = 0.f;
        inputs.MoveAxisRight = 0.f;
    }
    if (CharacterMovementController) {
        CharacterMovementController->SetInputs(inputs);
    }
    if (InteractiveInputResolver) {
        PlayerInteractiveInputs interactive;
        interactive.InteractHand = buttons && buttons->IsUse(InputType::InteractiveHand);
        InteractiveInputResolver->SetInputs(interactive);
    }
    if (buttons) {
        // Consumed once the press has been copied into the inputs. The controller keeps its own
        // request from there until it jumps or the request expires.
        buttons->ProcessJumpDone();
    }
}

void MainPlayer::LateUpdate() {
    CameraDragger* dragger = CameraDragger::Instance();
    if (FixedCam()) {
        if (dragger) {
            dragger->Reset();
        }
        return;
    }
    glm::vec2 delta(0.f);
    if (dragger) {
        delta = {dragger->DeltaX, dragger->DeltaY};
        // Cleared after reading, and under the locks and a fixed camera too, so that a drag made
        // while frozen does not swing the view later.
        dragger->Reset();
    }
    const bool locked = onTutorialForce || onTutorialForceVertical;
    lookInputVector = locked ? glm::vec3(0.f) : glm::vec3(delta, 0.f);
    if (OrbitCamera) {
        OrbitCamera->UpdateWithInput(engine::Time::DeltaTime(), kZoomInput, lookInputVector);
    }
}

// Sends the controller default inputs with just the camera's rotation filled in, so the character
// still faces where the camera looks, and gives the camera a step without look input.
void MainPlayer::ResetMovementInput() {
    if (CharacterMovementController) {
        PlayerMovementInputs inputs;
        if (OrbitCamera) {
            inputs.CameraRotation = OrbitCamera->GetTransform().Rotation();
        }
        CharacterMovementController->SetInputs(inputs);
    }
    lookInputVector = glm::vec3(0.f);
    if (OrbitCamera) {
        OrbitCamera->UpdateWithInput(engine::Time::DeltaTime(), kZoomInput, lookInputVector);
    }
}

void MainPlayer::Teleport(const glm::vec3& position, const glm::quat& rotation) {
    if (CharacterMovementController && CharacterMovementController->Motor()) {
        CharacterMovementController->Motor()->SetPositionAndRotation(position, rotation);
    } else {
        GetTransform().SetPositionAndRotation(position, rotation);
    }
    // The camera comes last, since it copies the pose of the follow point.
    if (OrbitCamera) {
        OrbitCamera->TeleportCamera();
    }
}
