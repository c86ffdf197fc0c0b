#pragma once

// The store's furniture moving: the shelf containers' templates, the rebuilding of saved boxed shelves,
// the player's three furniture actions, their prompts (the container buttons of the control panel, the
// two placement panels and the hold circle) and the floor grid.

namespace engine {
class GameObject;
}

class ControlPanel;
class InteractUI;
class MovableStuffsInteract;
struct PlayerPrefabParts;
class ShipContainerInteract;
class ShipContainerInteractUI;
class ShipContentInteract;
class ShipContentInteractUI;
class StuffsInteractUI;

namespace Store1Furniture {

struct Parts {
    MovableStuffsInteract* moving = nullptr;
    ShipContentInteract* placing = nullptr;
    ShipContainerInteract* carrying = nullptr;
    ShipContainerInteractUI* containerPrompt = nullptr;
    ShipContentInteractUI* unpackedPrompt = nullptr;
    StuffsInteractUI* movePrompt = nullptr;
    // Shown over the floor while something is placed; the store's hub holds it.
    engine::GameObject* floorGrid = nullptr;
};

// Gives the player its furniture actions and the prompt holder its furniture patterns, with the
// control panel's container buttons; a player without a carry point is logged and left out.
Parts Build(const PlayerPrefabParts& player, InteractUI& prompts, const ControlPanel& panel);

// Delivers a shelf of that Shelf row as a bought one arrives: its container falls onto the delivery
// bay's furniture point. False, logged, for a row the Shelf table lacks.
bool DropShelfBox(int shelfID);

}  // namespace Store1Furniture
