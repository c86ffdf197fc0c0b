/*
 * Finishes or calls off the placing of an object taken out of a delivery container. Both ways out
 * need the carried object and the linked container action, and do nothing when either is missing.
 */
#include "game/world/furniture/ShipContentInteract.h"

#include "game/world/delivery/ShelfIdGenerator.h"
#include "game/world/furniture/ShipContainerInteract.h"
#include "game/world/interact/ISavableObject.h"
#include "game/world/shelf/ICabin.h"

bool ShipContentInteract::CanPlace() const {
    const IMovableObject* moved = Model();
    return moved && moved->CanPlace();
}

void ShipContentInteract::Place() {
    IMovableObject* moved = Model();
    ShipContainerInteract* container = ContainerInteract.Get();
    if (!container || !moved) {
        return;
    }
    // A cabin that can be saved gets its id before the put-down runs, so code reached from there
    // already sees the new id.
    if (dynamic_cast<ICabin*>(moved)) {
        if (auto* saved = dynamic_cast<ISavableObject*>(moved)) {
            saved->SetJsonID(ShelfIdGenerator::GenNextID());
        }
    }
    MovableStuffsInteract::Place();
    container->Release();
    ContainerInteract = nullptr;
}

void ShipContentInteract::Cancel() {
    ShipContainerInteract* container = ContainerInteract.Get();
    if (!container || !Model()) {
        return;
    }
    StopFollowing();
    container->CloseContainer();
}
