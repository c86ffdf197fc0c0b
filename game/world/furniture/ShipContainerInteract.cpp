/*
 * Handles the container the player holds, kept in model from Interact until it is let go or
 * released. Interact hangs it on the holding point and tweens it there; dropping and throwing
 * share LetGo, which detaches it again. Opening and closing pass the interaction to the content
 * and back through the resolver, and Release ends it once the content is placed. Without a model
 * these later steps do nothing, so a repeated call is harmless.
 */
#include "game/world/furniture/ShipContainerInteract.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/TweenManager.h"
#include "game/world/furniture/ContainerRecord.h"
#include "game/world/interact/InteractiveInputResolver.h"

void ShipContainerInteract::SetModel(IShipContainer* value) {
    model = engine::Ref<IShipContainer>::Of(dynamic_cast<engine::Object*>(value), value);
}

void ShipContainerInteract::Interact(IInteractable& interactable) {
    auto* container = dynamic_cast<IShipContainer*>(&interactable);
    if (!container) {
        engine::Log::Error("ShipContainerInteract: the object is no container");
        return;
    }
    SetModel(container);
    engine::Transform& transform = container->GetTransform();
    // Keeps the world pose, so the box glides to the hand from where it stands; the local tweens
    // then bring it to the holding point's origin and rotation.
    transform.SetParent(holdingPointTransform.Get(), true);
    engine::TweenManager& tweens = engine::Engine::Current().Tweens();
    tweens.LocalMove(transform, glm::vec3(0.f), kToHandSeconds).SetEase(engine::Ease::OutQuad);
    tweens.LocalRotate(transform, glm::quat(1.f, 0.f, 0.f, 0.f), kTurnToHandSeconds)
        .SetEase(engine::Ease::OutQuad);
}

void ShipContainerInteract::DropBox() {
    LetGo(false);
}

void ShipContainerInteract::ThrowBox() {
    LetGo(true);
}

void ShipContainerInteract::LetGo(bool thrown) {
    IShipContainer* container = Model();
    if (!container) {
        return;
    }
    // Saved while the box still hangs on the holding point; detaching it below keeps the same
    // world pose.
    ContainerRecord::SavePose(*container);
    if (Resolver) {
        Resolver->Release();
    }
    // Detached before OnThrow or OnDrop, so a container that turns its physics on there no longer
    // follows the hand.
    container->GetTransform().SetParent(nullptr, true);
    if (thrown) {
        container->OnThrow();
    } else {
        container->OnDrop();
    }
    // Comes last because the container is still needed above; a second drop then finds no model
    // and returns.
    SetModel(nullptr);
}

void ShipContainerInteract::OpenContainer() {
    IShipContainer* container = Model();
    if (!container) {
        return;
    }
    // The resolver is asked to switch before the content is unpacked, and the task is not awaited.
    // An empty container skips the switch and still reaches OpenContainer, which logs the error.
    if (IInteractable* content = container->Content(); content && Resolver) {
        Resolver->ChangeMovableInteract(*this, *content).Forget();
    }
    // The model is not cleared here, so CloseContainer and Release can still reach the opened
    // container.
    container->OpenContainer();
}

void ShipContainerInteract::CloseContainer() {
    IShipContainer* container = Model();
    if (!container) {
        return;
    }
    // Packed before the resolver is asked to switch back, so the box is whole again when it
    // becomes the object of the interaction.
    container->CloseContainer();
    if (Resolver) {
        Resolver->ChangeInteract(*container).Forget();
    }
}

void ShipContainerInteract::Release() {
    if (IShipContainer* container = Model()) {
        container->ReleaseObject();
    }
    // ReleaseObject returns the container to its pool, so holding on to it could reach a box
    // already in use for another delivery.
    SetModel(nullptr);
}
