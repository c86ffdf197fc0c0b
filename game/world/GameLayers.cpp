#include "game/world/GameLayers.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/physics/PhysicsWorld.h"

namespace {

using L = GameLayers;

// Each pair once; the matrix is symmetric.
constexpr std::pair<int, int> kTouchingPairs[] = {
    // The player walks on floors, is stopped by walls, boxes, furniture, the bin and its own
    // invisible walls, and steps into trigger volumes.
    {L::Player, L::Ground},
    {L::Player, L::Obstacle},
    {L::Player, L::Interactable},
    {L::Player, L::EnvDecoration},
    {L::Player, L::PlayerBlock},
    {L::Player, L::IgnoreRaycast},
    // Boxes land on floors, bounce off walls, pile up and hit the bin.
    {L::Ground, L::Interactable},
    {L::Ground, L::InteractableThrow},
    {L::Obstacle, L::Interactable},
    {L::Obstacle, L::InteractableThrow},
    {L::Interactable, L::Interactable},
    {L::Interactable, L::InteractableThrow},
    {L::Interactable, L::EnvDecoration},
    {L::InteractableThrow, L::InteractableThrow},
    {L::InteractableThrow, L::EnvDecoration},
    // A carried shelf's placement trigger sees what it must not be put on.
    {L::Placement, L::Obstacle},
    {L::Placement, L::Interactable},
    {L::Placement, L::InteractableThrow},
    {L::Placement, L::EnvDecoration},
    {L::Placement, L::NPC},
    {L::Placement, L::Placement},
    {L::Placement, L::Entrance},
    // A carried prop sees the entrance; a cashier meets it.
    {L::Interactable, L::Entrance},
    // Walkers set off the door and the entrance.
    {L::NPC, L::IgnoreRaycast},
    {L::NPC, L::Entrance},
};

}  // namespace

void GameLayers::Apply(engine::PhysicsWorld& world) {
    engine::LayerMask::SetLayerName(Player, "Player");
    engine::LayerMask::SetLayerName(Ground, "Ground");
    engine::LayerMask::SetLayerName(Obstacle, "Obstacle");
    engine::LayerMask::SetLayerName(Interactable, "Interactable");
    engine::LayerMask::SetLayerName(InteractableThrow, "InteractableThrow");
    engine::LayerMask::SetLayerName(ShelfLevel, "ShelfLevel");
    engine::LayerMask::SetLayerName(EnvDecoration, "EnvDecoration");
    engine::LayerMask::SetLayerName(NPC, "NPC");
    engine::LayerMask::SetLayerName(Placement, "Placement");
    engine::LayerMask::SetLayerName(PlayerBlock, "PlayerBlock");
    engine::LayerMask::SetLayerName(Entrance, "Entrance");
    for (int a = 0; a <= LastGameLayer; ++a) {
        for (int b = a; b <= LastGameLayer; ++b) {
            world.IgnoreLayerCollision(a, b, !Touch(a, b));
        }
    }
}

bool GameLayers::Touch(int layerA, int layerB) {
    return std::any_of(std::begin(kTouchingPairs), std::end(kTouchingPairs), [&](const auto& pair) {
        return (pair.first == layerA && pair.second == layerB) ||
               (pair.first == layerB && pair.second == layerA);
    });
}
