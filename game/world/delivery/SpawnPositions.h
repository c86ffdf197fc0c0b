#pragma once

#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// The drop points of the delivery area. Each goods kind keeps the point it was first given for the
// scene's life; points are handed out in turn, and kinds beyond the last point start over from the
// first.
class SpawnPositions : public engine::Component {
public:
    // The drop-point objects, set in the scene; at least one.
    std::vector<engine::Ref<engine::GameObject>> spawnPositions;
    std::map<int, engine::Ref<engine::GameObject>> usedPositions;
    int posIndex = 0;

    // The goods kind's drop point; nullptr, with an error, when the scene gave no points.
    engine::Transform* GetSpawnPosition(int goodsID);
    // Where furniture containers drop: the last point, apart from the goods kinds handed out from
    // the first. Nullptr, with an error, when the scene gave no points.
    engine::Transform* GetFurnitureSpawnPosition();
};
