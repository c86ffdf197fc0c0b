#pragma once

// Placing a shelf just taken out of its delivery container: placed, it takes the next shelf id and
// the container goes; cancelled, it is packed back and the player carries the container again.

#include "engine/core/Ref.h"
#include "game/world/furniture/MovableStuffsInteract.h"

class ShipContainerInteract;

class ShipContentInteract final : public MovableStuffsInteract {
public:
    // The container action that opened the content; set by the resolver when it switches over.
    engine::Ref<ShipContainerInteract> ContainerInteract;

    // The moved object's own placement test.
    bool CanPlace() const;
    // Precondition: CanPlace(); the container is released whatever the put-down did.
    void Place() override;
    void Cancel() override;
};
