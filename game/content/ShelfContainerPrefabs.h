#pragma once

// The shelves' delivery containers as prefabs under their Shelf rows' ContainerPath keys: a taped
// cardboard crate of 0.70 x 0.45 x 0.45 m with its pivot at the centre, an 8 kg body that lands with
// a thud, and a hover outline.

#include "engine/assets/AssetCatalog.h"
#include "engine/core/GameObject.h"
#include "game/data/tables/ShelfData.h"

namespace ShelfContainerPrefabs {

inline constexpr float Mass = 8.f;

// Builds the container of the row under `parent` (the scene root when nullptr).
engine::GameObject* Build(const ShelfData& row, engine::Transform* parent);
// Registers the container of every row of the Shelf table; nothing without the table (logged).
void Register(engine::AssetCatalog& catalog);

}  // namespace ShelfContainerPrefabs
