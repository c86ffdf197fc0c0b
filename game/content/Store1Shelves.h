#pragma once

// The store's shelves: the goods and shelf models, the in-game object pool they are spawned from, and
// the starting shelf at its place. The store's spawner saves it on the first run and restores it.

class NormalShelf;

namespace Store1Shelves {

// The starting shelf keeps this save id.
inline constexpr int StartingShelfJsonID = 0;
inline constexpr int StartingShelfRow = 0;

// Registers the models and makes the pool, then builds the starting shelf, standing empty; nullptr
// without a Shelf table.
NormalShelf* Build();

}  // namespace Store1Shelves
