/*
 * The physics step and the frame update meet in one cached collider. Hovering stores what lies
 * under the crosshair and lights its outline; Update then compares that collider with those
 * CameraDragger recorded for a click or a press, and passes a match to the object itself or to the
 * input resolver. The typed casts stand apart from this: each call casts afresh with its own layer
 * mask. Start has to run before hovering, because it builds the mask the hover ray uses.
 */
#include "game/world/interact/RaycastShooter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/world/interact/ICamFixedObject.h"
#include "game/world/interact/IEnvironmentDecoration.h"
#include "game/world/interact/IInteractable.h"
#include "game/world/interact/ITargetInteract.h"
#include "game/world/interact/InteractiveInputResolver.h"
#include "game/world/outline/IOutlineRenderer.h"
#include "game/world/player/CameraDragger.h"
#include "game/world/player/GameCamera.h"
#include "game/world/shelf/IPartition.h"

IInteractable* RaycastShooter::RaycastPickUp() const {
    return ShootRaycast<IInteractable>(raycastDistance, pickUpRaycastLayerMask);
}

IPartition* RaycastShooter::RaycastShelf() const {
    return ShootRaycast<IPartition>(raycastDistance, shelfRaycastLayerMask);
}

ICamFixedObject* RaycastShooter::RaycastCamFixedObject() const {
    return ShootRaycast<ICamFixedObject>(raycastDistance, camFixedObjRaycastLayerMask,
                                         TagName(camFixedObjTag));
}

IEnvironmentDecoration* RaycastShooter::RaycastEnvironmentDecoration() const {
    return ShootRaycast<IEnvironmentDecoration>(raycastDistance, environmentDecorationLayerMask);
}

ITargetInteract* RaycastShooter::RaycastToNPC() const {
    return ShootRaycast<ITargetInteract>(raycastDistance, NPCLayerMask);
}

// An assigned camera wins. Otherwise the singleton is asked on each call, so casts still work when
// no camera existed at Start; null means neither is there, and CentreCast treats that as a miss.
engine::Camera* RaycastShooter::AimCamera() const {
    if (cam) {
        return cam.Get();
    }
    GameCamera* gameCamera = GameCamera::Instance();
    return gameCamera ? gameCamera->Cam() : nullptr;
}

std::optional<engine::RaycastHit> RaycastShooter::CentreCast(float maxDistance,
                                                             std::uint32_t layerMask) const {
    engine::Camera* camera = AimCamera();
    if (!camera) {
        return std::nullopt;
    }
    // The centre of the current screen, so a resized window still aims at its crosshair.
    const glm::vec2 centre = glm::vec2(engine::Camera::ScreenSize()) * 0.5f;
    return engine::Physics::Raycast(camera->ScreenPointToRay(centre), maxDistance, layerMask);
}

void RaycastShooter::Start() {
    if (!cam) {
        if (GameCamera* gameCamera = GameCamera::Instance()) {
            cam = gameCamera->Cam();
        }
    }
    // Built once, so a later change to one of these masks reaches the typed casts but not
    // hovering.
    combinedLayerMask = pickUpRaycastLayerMask | camFixedObjRaycastLayerMask | environmentDecorationLayerMask;
}

void RaycastShooter::FixedUpdate() {
    // Frame 10 passes and frame 11 returns; when one even frame holds several physics steps, each
    // of them casts.
    if (engine::Time::FrameCount() % 2 != 0 || !enableAutoRaycast || tutorialDisable) {
        return;
    }
    Hover();
}

void RaycastShooter::Hover() {
    const std::optional<engine::RaycastHit> hit = CentreCast(raycastDistance, combinedLayerMask);
    // The same collider as last time already has its outline lit, so there is nothing to switch.
    if (hit && hit->collider == cachedRaycastCollider.Get()) {
        return;
    }
    if (hit) {
        cachedRaycastCollider = hit->collider;
        IOutlineRenderer* outline = hit->collider->GetGameObject().GetComponent<IOutlineRenderer>();
        if (outline && !outline->IgnoreRaycast()) {
            // The old outline goes off before the new one goes on. Two colliders may share one
            // renderer, and the reverse order would leave it dark.
            if (IOutlineRenderer* old = targetRender.Get()) {
                old->RenderOutline(false);
            }
            outline->RenderOutline(true);
            // The interface is not an engine object itself, so the cast finds the object behind it
            // for the reference to follow.
            targetRender = engine::Ref<IOutlineRenderer>::Of(dynamic_cast<engine::Object*>(outline), outline);
            return;
        }
    }
    // A miss ends here, and so does a hit without a usable outline. The latter also loses the
    // collider cached above, so Update never sees it as hovered.
    DisableOldOutline();
}

void RaycastShooter::DisableOldOutline() {
    if (IOutlineRenderer* old = targetRender.Get()) {
        old->RenderOutline(false);
    }
    targetRender.Reset();
    cachedRaycastCollider.Reset();
}

void RaycastShooter::Update() {
    engine::Collider* hovered = cachedRaycastCollider.Get();
    InteractiveInputResolver* resolver = interactiveInputResolver.Get();
    CameraDragger* dragger = CameraDragger::Instance();
    if (tutorialDisable || !hovered || !resolver || resolver->IsBusy() || !dragger) {
        return;
    }
    // The click ray went through the pointer and the hover ray through the screen centre; both
    // must have hit the same collider.
    if (dragger->RaycastClickCollider.Get() == hovered) {
        // One tap is dispatched once, not on every frame the click result lives.
        dragger->RaycastClickCollider.Reset();
        if (auto* fixed = EngineUtilityExtension::TryGetObjectOfType<ICamFixedObject>(*hovered)) {
            resolver->TransitToCam(*fixed);
        }
        if (auto* character = EngineUtilityExtension::TryGetObjectOfType<ITargetInteract>(*hovered)) {
            character->OnUserInteract();
        }
    }
    // The press is not consumed here, so while it lasts each frame with a free resolver asks
    // again.
    if (dragger->RaycastMouseDownCollider.Get() == hovered) {
        if (auto* interactable = EngineUtilityExtension::TryGetObjectOfType<IInteractable>(*hovered)) {
            resolver->PickUpInRange(*interactable).Forget();
        }
    }
}

void RaycastShooter::ChangeFocusControlPanel(const std::string& sourceKey, bool isFocused) {
    if (!isFocused) {
        // Only the first state under a key is kept, so a repeated call cannot replace a saved true
        // with the false set below.
        beforeExecutionState.try_emplace(sourceKey, enableAutoRaycast);
        enableAutoRaycast = false;
        return;
    }
    const auto saved = beforeExecutionState.find(sourceKey);
    if (saved != beforeExecutionState.end()) {
        const bool wasOn = saved->second;
        beforeExecutionState.erase(saved);
        // If A and then B lose focus, A saves true and B false: B returning first changes nothing,
        // and A's return switches hovering on.
        if (!wasOn) {
            return;
        }
    }
    enableAutoRaycast = true;
    // Forgetting the cached collider makes the next hover light the object again instead of
    // returning early.
    DisableOldOutline();
}
