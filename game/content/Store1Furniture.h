#pragma once

// The store's furniture moving: the shelf containers' templates, the rebuilding of saved boxed shelves,
// the player's three furniture actions, their prompts (the container buttons of the control panel, the
// two placement panels and the hold circle) and the floor grid.

class MovableStuffsInteract;
class ShipContainerInteract;
class ShipContainerInteractUI;
class ShipContentInteract;
class ShipContentInteractUI;
class StoreFurnitureHub;
class StuffsInteractUI;

namespace Store1Furniture {

struct Parts {
    MovableStuffsInteract* moving = nullptr;
    ShipContentInteract* placing = nullptr;
    ShipContainerInteract* carrying = nullptr;
    ShipContainerInteractUI* containerPrompt = nullptr;
    ShipContentInteractUI* unpackedPrompt = nullptr;
    StuffsInteractUI* movePrompt = nullptr;
    StoreFurnitureHub* hub = nullptr;
};

// After the player, the control panel and the prompt holder exist; what is missing of them is
// logged and its part left out.
Parts Build();

// Delivers a shelf of that Shelf row as a bought one arrives: its container falls onto the delivery
// bay's furniture point. False, logged, for a row the Shelf table lacks.
bool DropShelfBox(int shelfID);

}  // namespace Store1Furniture
