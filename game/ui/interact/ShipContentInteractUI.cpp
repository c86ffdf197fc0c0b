/*
 * Confirms a placement only when the action allows it, and first adds the object to the store if
 * it is also a cabin.
 */
#include "game/ui/interact/ShipContentInteractUI.h"

#include "game/world/shelf/ICabin.h"

void ShipContentInteractUI::Place() {
    ShipContentInteract* action = UserAction();
    if (!action || !action->CanPlace()) {
        return;
    }
    if (auto* cabin = dynamic_cast<ICabin*>(InteractModel())) {
        if (IStoreSpawner* hub = IStoreSpawner::Find()) {
            hub->AddCabin(*cabin);
        }
    }
    IStoreSpawner::ShowFloorGrid(false);
    action->Place();
}
