#pragma once

// The one-interaction-at-a-time guard. A pick-up pairs an interactable with the player's action of
// its kind, waits for the interface's prompt (a frame, or a timed hold the player may abandon by
// lifting the finger) and starts the action; further picks are refused until the action calls
// Release().

#include <typeindex>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/CancellationTokenSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/world/interact/IInteractAction.h"
#include "game/world/player/PlayerInteractiveInputs.h"

class ICamFixedObject;
class IInteractable;
class MainPlayer;
class RaycastShooter;
class ShipContainerInteract;

class InteractiveInputResolver final : public engine::Component {
public:
    engine::Ref<RaycastShooter> raycastShooter;

    // Every action the player can perform, one per interactable kind; the first whose exact type
    // an interactable names handles it.
    void AddInteractAction(IInteractAction<>* action);
    const std::vector<engine::Ref<IInteractAction<>>>& InteractAction() const { return interactAction; }

    void InitReferences(MainPlayer* player);
    MainPlayer* CachedMainPlayer() const { return cachedMainPlayer.Get(); }
    // The hand button, every frame.
    void SetInputs(const PlayerInteractiveInputs& inputs);
    void CheckHandInteract();
    void TransitToCam(ICamFixedObject& fixedObject);
    engine::Task<void> PickUpInRange(IInteractable& interactable);
    // As PickUpInRange, with the running action and its prompt dropped first.
    engine::Task<void> ChangeInteract(IInteractable& model);
    // As ChangeInteract, with the player's ShipContentInteract as the action, linked to the container
    // action that opened the model.
    engine::Task<void> ChangeMovableInteract(ShipContainerInteract& containerInteract, IInteractable& model);
    // Every action calls this when it ends.
    void Release();

    bool IsBusy() const { return activeAction || isPickingUp; }
    bool IsPickingUp() const { return isPickingUp; }
    IInteractAction<>* ActiveAction() const { return activeAction.Get(); }
    engine::Transform* PickUpTransform() const { return pickUpTransform.Get(); }

    void OnDestroy() override;

private:
    IInteractAction<>* FindAction(std::type_index type) const;
    // `forced`: the action to use in place of the one the interactable names.
    engine::Task<void> Interact(IInteractable& interactable, bool releaseFirst,
                                IInteractAction<>* forced = nullptr);

    std::vector<engine::Ref<IInteractAction<>>> interactAction;
    engine::Ref<engine::Transform> pickUpTransform;
    engine::Ref<MainPlayer> cachedMainPlayer;
    engine::Ref<IInteractAction<>> activeAction;
    engine::CancellationTokenSource cancellationTokenSource;
    bool isPickingUp = false;
    bool destroying = false;
};
