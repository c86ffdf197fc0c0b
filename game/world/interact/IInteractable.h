#pragma once

// A usable world object (a carton, a shelf, a container, the store banner): one action object,
// chosen by InteractableType, handles it when the player interacts with it.

#include <typeindex>

#include "engine/core/Transform.h"

class IInteractable {
public:
    virtual ~IInteractable() = default;

    // Called once the handling action has started.
    virtual void OnInteract() = 0;
    // The exact type of the action that handles this kind of object.
    virtual std::type_index InteractableType() const = 0;
    virtual engine::Transform& GetTransform() = 0;
};
