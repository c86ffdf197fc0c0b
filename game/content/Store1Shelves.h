#pragma once

// The store's shelves: the goods and shelf models, the in-game object pool they are spawned from, and
// the starting shelf at its place, restored from its saved record (written with the preset goods on
// the first run).

class NormalShelf;

namespace Store1Shelves {

// The starting shelf keeps this save id.
inline constexpr int StartingShelfJsonID = 0;
inline constexpr int StartingShelfRow = 0;

// Registers the models and makes the pool, then builds the starting shelf; nullptr without a Shelf
// table. Without the save service the shelf stands empty.
NormalShelf* Build();

}  // namespace Store1Shelves
