#pragma once

// What the store needs of the interface's interaction prompts: the interface's InteractUI
// implements it and publishes itself as the scene's one prompt holder.

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/core/GameObject.h"
#include "game/world/interact/IInteractAction.h"

class IInteractable;

class IInteractUI {
public:
    virtual ~IInteractUI() = default;

    // Activates the prompt pattern of action.UIType() (a pattern may wait a frame or for a timed
    // hold), then binds model and action to it. Completes at once when no pattern matches; when
    // `cancel` fires during the wait the pattern is cancelled and nothing is bound.
    virtual engine::Task<void> OpenInteract(IInteractable& model, IInteractAction<void>& action,
                                            engine::CancellationToken cancel) = 0;
    // Releases the active pattern (its buttons hide, its model and action are dropped); does
    // nothing when none is active.
    virtual void ReturnDefaultUI() = 0;

    // The prompt holder of the loaded scenes; nullptr when there is none.
    static IInteractUI* Find() { return engine::GameObject::FindObjectOfType<IInteractUI>(); }
};
