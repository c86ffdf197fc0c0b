#pragma once

#include <cstdint>

#include "engine/core/LayerMask.h"

namespace engine {
class PhysicsWorld;
}

// The game's physics layers: their numbers, their names in the engine's layer table and which
// pairs touch. Every pair not listed in Apply's table is off.
struct GameLayers {
    static constexpr int Default = 0;
    static constexpr int IgnoreRaycast = 2;
    static constexpr int Player = 3;
    static constexpr int Ground = 6;
    static constexpr int Obstacle = 7;
    static constexpr int Interactable = 8;
    static constexpr int InteractableThrow = 9;
    static constexpr int ShelfLevel = 10;
    static constexpr int EnvDecoration = 11;
    static constexpr int NPC = 12;
    static constexpr int Placement = 13;
    static constexpr int PlayerBlock = 14;
    static constexpr int Entrance = 15;
    // Layers above this one are left as the engine has them.
    static constexpr int LastGameLayer = Entrance;

    static constexpr std::uint32_t Mask(int layer) { return engine::LayerMask::Bit(layer); }

    // Names the layers and sets the world's contact matrix; running it again changes nothing.
    static void Apply(engine::PhysicsWorld& world);
    // Whether the two layers touch (collide, or report trigger contacts) in the game's matrix.
    static bool Touch(int layerA, int layerB);
};
