// The store's boot the store benchmarks share: the game's services and the store scene on a fresh
// engine, run until its navmesh is built, and the full store's 30 filled shelves.
#pragma once

namespace engine {
class Engine;
}

struct BenchStoreBoot {
    // Shelves across room A in kShelfRows rows of kShelfColumns, fronts to the door.
    static constexpr int kShelfColumns = 5;
    static constexpr int kShelfRows = 6;

    // The game's services over the current preference store, and the store scene loading.
    static void LoadTheStore(engine::Engine& engine);
    // LoadTheStore, then frames until the navmesh is built and carved, as the game's first frames do.
    static void BootTheStore(engine::Engine& engine);
    // The shelves in rows across room A, every slot of every level holding goods, one product a
    // level, the products cycling through the item table; returns the levels filled.
    static int BuildFullShelves();
    // BootTheStore, BuildFullShelves and one frame for the goods to settle; returns the levels.
    static int BootTheFullStore(engine::Engine& engine);
};
