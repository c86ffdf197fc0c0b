/*
 * Runs one interaction from the hand press to the action's start. SetInputs refuses presses while
 * busy, CheckHandInteract picks the target, and the pick-up and both Change calls end in Interact,
 * which waits for the prompt and then starts the action. The busy state is isPickingUp during the
 * wait and activeAction afterwards, until the action calls Release. InitReferences supplies the
 * player that a camera mount needs.
 */
#include "game/world/interact/InteractiveInputResolver.h"

#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/OperationCanceled.h"
#include "game/world/furniture/ShipContainerInteract.h"
#include "game/world/furniture/ShipContentInteract.h"
#include "game/world/interact/ICamFixedObject.h"
#include "game/world/interact/IInteractUI.h"
#include "game/world/interact/IInteractable.h"
#include "game/world/interact/ITargetInteract.h"
#include "game/world/interact/RaycastShooter.h"
#include "game/world/player/CameraDragger.h"
#include "game/world/player/InputSystem.h"
#include "game/world/player/MainPlayer.h"

namespace {

// Casts across from the interface to the engine object behind it, which the Ref is built on. T
// must be a complete polymorphic type here, hence the interface headers included above.
template <class T>
engine::Ref<T> RefOf(T* pointer) {
    return engine::Ref<T>::Of(dynamic_cast<engine::Object*>(pointer), pointer);
}

}  // namespace

void InteractiveInputResolver::AddInteractAction(IInteractAction<>* action) {
    if (action) {
        interactAction.push_back(RefOf(action));
    }
}

void InteractiveInputResolver::InitReferences(MainPlayer* player) {
    cachedMainPlayer = player;
    cancellationTokenSource = engine::CancellationTokenSource();
}

void InteractiveInputResolver::SetInputs(const PlayerInteractiveInputs& inputs) {
    if (inputs.InteractHand) {
        // While busy the click stays unconsumed, so it fires once the action releases.
        if (IsBusy()) {
            return;
        }
        CheckHandInteract();
        if (InputSystem* buttons = InputSystem::Instance()) {
            buttons->ProcessHandDone();
        }
        return;
    }
    CameraDragger* dragger = CameraDragger::Instance();
    // Runs on frames without a hand press: once the pointer no longer has a collider it went down
    // on, the wait is called off. A missing dragger counts as lifted.
    if (isPickingUp && !(dragger && dragger->RaycastMouseDownCollider)) {
        cancellationTokenSource.Cancel();
    }
}

void InteractiveInputResolver::CheckHandInteract() {
    RaycastShooter* shooter = raycastShooter.Get();
    if (!shooter) {
        return;
    }
    // A pick-up ends the search. The camera mount and the character are both tried on the same
    // press, as neither returns early.
    if (IInteractable* interactable = shooter->RaycastPickUp()) {
        PickUpInRange(*interactable).Forget();
        return;
    }
    if (ICamFixedObject* fixedObject = shooter->RaycastCamFixedObject()) {
        TransitToCam(*fixedObject);
    }
    if (ITargetInteract* character = shooter->RaycastToNPC()) {
        character->OnUserInteract();
    }
}

void InteractiveInputResolver::TransitToCam(ICamFixedObject& fixedObject) {
    if (MainPlayer* player = cachedMainPlayer.Get()) {
        fixedObject.TransitCam(*player).Forget();
    }
}

IInteractAction<>* InteractiveInputResolver::FindAction(std::type_index type) const {
    for (const engine::Ref<IInteractAction<>>& action : interactAction) {
        // Compares the exact dynamic type, so an action derived from the named type does not
        // match. Entries whose object has gone are skipped.
        if (IInteractAction<>* live = action.Get(); live && std::type_index(typeid(*live)) == type) {
            return live;
        }
    }
    return nullptr;
}

engine::Task<void> InteractiveInputResolver::PickUpInRange(IInteractable& interactable) {
    return Interact(interactable, false);
}

engine::Task<void> InteractiveInputResolver::ChangeInteract(IInteractable& model) {
    return Interact(model, true);
}

engine::Task<void> InteractiveInputResolver::ChangeMovableInteract(ShipContainerInteract& containerInteract,
                                                                   IInteractable& model) {
    ShipContentInteract* placing = nullptr;
    for (const engine::Ref<IInteractAction<>>& action : interactAction) {
        // Found by class, not by the type the model names, because the same model has another
        // action when it is moved in the ordinary way.
        if ((placing = dynamic_cast<ShipContentInteract*>(action.Get()))) {
            break;
        }
    }
    if (!placing) {
        co_return;
    }
    // Linked before the action starts, since its Place and Cancel do nothing without the
    // container.
    placing->ContainerInteract = &containerInteract;
    co_await Interact(model, true, placing);
}

engine::Task<void> InteractiveInputResolver::Interact(IInteractable& interactable, bool releaseFirst,
                                                      IInteractAction<>* forced) {
    // The wait can span frames, so the resolver, target and action are held as references that can
    // be tested afterwards, not as bare pointers.
    const engine::Ref<InteractiveInputResolver> self(this);
    const engine::Ref<IInteractable> target = RefOf(&interactable);
    // Raised before the wait, so IsBusy() holds while no action is active yet.
    isPickingUp = true;
    if (IInteractAction<>* action = forced ? forced : FindAction(interactable.InteractableType())) {
        const engine::Ref<IInteractAction<>> actionRef = RefOf(action);
        if (releaseFirst) {
            // Must come before the new prompt opens: Release drops whichever prompt is active, and
            // would take the new one with it.
            Release();
        }
        // A switch between actions is no pick-up by the finger: lifting it does not call it off.
        const engine::CancellationToken token =
            releaseFirst ? engine::CancellationToken() : cancellationTokenSource.Token();
        bool canceled = false;
        try {
            if (IInteractUI* prompts = IInteractUI::Find()) {
                co_await prompts->OpenInteract(interactable, *action, token);
            }
        } catch (const engine::OperationCanceled&) {
            canceled = true;
        }
        // The resolver (or what it handles) may have gone while the prompt waited.
        if (!self || destroying) {
            co_return;
        }
        if (canceled) {
            activeAction.Reset();
        } else if (token.IsCancellationRequested()) {
            // The prompt returned normally although the token had fired: the action is not
            // started, and a new source lets the next pick-up begin with a token that has not
            // fired.
            cancellationTokenSource = engine::CancellationTokenSource();
        } else if (actionRef && target) {
            // Set before the action starts, so an action that ends at once can clear it through
            // Release; the check below then skips OnInteract.
            activeAction = actionRef;
            actionRef->Interact(*target);
        }
    }
    isPickingUp = false;
    if (activeAction && target) {
        engine::Transform& transform = target->GetTransform();
        // The reference is tied to the game object that owns the transform.
        pickUpTransform = engine::Ref<engine::Transform>::Of(&transform.GetGameObject(), &transform);
        target->OnInteract();
    }
}

void InteractiveInputResolver::Release() {
    // Cleared before the prompt closes, so code run by the closing prompt already finds no active
    // action.
    activeAction.Reset();
    if (IInteractUI* prompts = IInteractUI::Find()) {
        prompts->ReturnDefaultUI();
    }
}

void InteractiveInputResolver::OnDestroy() {
    // Set before cancelling, so a wait that resumes inside Cancel() sees the flag and leaves
    // without touching the resolver's state.
    destroying = true;
    cancellationTokenSource.Cancel();
}
