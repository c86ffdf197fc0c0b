#pragma once

// The carton boxes as prefabs under their Pack rows' VisualPath keys: a cardboard box of 0.64 x 0.36
// x 0.36 m with the pivot at its centre, two lid flaps that the animator's "Open" and "Close"
// triggers swing, eight goods slots in two rows of four (the far row first), a 4 kg body on the
// "Interactable" layer, an outline and the landing thud.

#include <glm/glm.hpp>

#include "game/data/tables/PackData.h"

namespace engine {
class AssetCatalog;
class GameObject;
class Transform;
}  // namespace engine

namespace CartonPrefabs {

inline constexpr glm::vec3 Size{0.64f, 0.36f, 0.36f};
inline constexpr float Mass = 4.f;
// Goods in a carton are this big (the goods models fit a unit box).
inline constexpr float GoodsScale = 0.15f;

// Builds the carton of the row under `parent`; its CartonBox starts closed and empty.
engine::GameObject* Build(const PackData& row, engine::Transform* parent);
// Registers the carton of every row of the Pack table; nothing without the table (logged).
void Register(engine::AssetCatalog& catalog);

}  // namespace CartonPrefabs
