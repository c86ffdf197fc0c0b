#pragma once

// The placement panel of a shelf just unpacked from its delivery container.

#include "game/ui/interact/PlacementInteractUI.h"
#include "game/world/furniture/ShipContentInteract.h"

class ShipContentInteractUI final : public PlacementInteractUI<ShipContentInteract> {
public:
    // Where the shelf may stand: it joins the store's shelves, the grid hides and the shelf is placed
    // out of its container.
    void Place() override;
};
