#pragma once

// The goods model of an item, from the in-game object pool.

#include "engine/core/Transform.h"

class SpawnerUtility {
public:
    SpawnerUtility() = delete;

    // The model of the item's VisualPath template under `parent`, at local position zero and no local
    // rotation; nullptr, with an error line, when the item or its template is missing.
    static engine::Transform* SpawnGoods(int itemID, engine::Transform* parent);
};
