#pragma once

// The store's hub in the store scene: the spawner with the starting shelf, the delivery area's drop
// points, the tutorial point and its trigger volume over the store's interior, and the building
// manager over the expansion walls. Built after the clock and the scene's markers and walls.

namespace engine {
class GameObject;
}

class Spawner;

namespace Store1Spawner {

// floorGrid: the grid the furniture placing shows, or nullptr.
Spawner* Build(engine::GameObject* floorGrid);

}  // namespace Store1Spawner
