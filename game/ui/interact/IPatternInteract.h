#pragma once

// A prompt pattern: the on-screen buttons with which the player works one kind of interaction.
// IPatternInteract<TModel, TAction> adds the typed object and action it is bound to.

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "game/world/interact/IInteractAction.h"
#include "game/world/interact/IInteractable.h"

template <class TModel = void, class TAction = void>
class IPatternInteract;

template <>
class IPatternInteract<void, void> {
public:
    virtual ~IPatternInteract() = default;

    // The entry step, run before the pattern is bound (a frame, or a timed hold). It ends with
    // OperationCanceled when `token` cuts it short.
    virtual engine::Task<void> ActivePattern(engine::CancellationToken token) = 0;
    // Undoes what a cancelled entry step put on screen.
    virtual void CancelActive() = 0;
    // Takes the object and the action, each only when it is of the pattern's own type (otherwise
    // the held one stays), and shows the prompt. Both stay alive until Realease.
    virtual void Bind(IInteractable& model, IInteractAction<>& action) = 0;
    // Hides the prompt and drops the object and the action; harmless when already idle.
    virtual void Realease() = 0;
};

template <class TModel, class TAction>
class IPatternInteract : public IPatternInteract<> {
public:
    // nullptr while idle.
    virtual TModel* InteractModel() const = 0;
    virtual void SetInteractModel(TModel* model) = 0;
    virtual TAction* UserAction() const = 0;
    virtual void SetUserAction(TAction* action) = 0;
};
