#pragma once

// An action the player performs on one kind of interactable; UIType names the prompt pattern
// the interface shows while it runs. IInteractAction<T> adds the typed object being handled.

#include <typeindex>

class IInteractable;

template <class T = void>
class IInteractAction;

template <>
class IInteractAction<void> {
public:
    virtual ~IInteractAction() = default;

    // Precondition: interactable.InteractableType() is this action's own type.
    virtual void Interact(IInteractable& interactable) = 0;
    virtual std::type_index UIType() const = 0;
};

template <class T>
class IInteractAction : public IInteractAction<> {
public:
    // The object being handled; nullptr when none.
    virtual T* Model() const = 0;
    virtual void SetModel(T* model) = 0;
};
