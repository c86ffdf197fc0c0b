#pragma once

// The shelves as prefabs under their Shelf rows' VisualPath keys, built from the row: a footprint of
// GridSize cells of 0.5 m, levels 0.45 m apart, MaxItem slots shared evenly among the levels, standing
// and waiting points in front, the carried-shelf overlap trigger and the floor strip. Front = local +z,
// pivot at the footprint centre on the floor.

#include <string_view>

#include "game/data/tables/ShelfData.h"

namespace engine {
class AssetCatalog;
class GameObject;
class Transform;
}  // namespace engine

namespace ShelfPrefabs {

// The number of levels of a shelf model; 4 for a model this file does not know.
int LevelCount(std::string_view visualPath);
// Builds the shelf of the row under `parent`; its NormalShelf holds the row.
engine::GameObject* Build(const ShelfData& row, engine::Transform* parent);
// Registers the shelf of every row of the Shelf table; nothing without the table (logged).
void Register(engine::AssetCatalog& catalog);

}  // namespace ShelfPrefabs
