#pragma once

// The character models under their Character rows' VisualPath keys: articulated figures (body,
// head, arms and legs on shoulder and hip pivots) in each character's colours, facing +z with their
// feet at the pivot, each with its rig (hand cart, cart anchor, money hand) and an animator with
// the walkers' parameters and states.

#include <span>
#include <string_view>

namespace engine {
class AssetCatalog;
}

namespace CharacterPrefabs {

// The model keys, in the order they are registered.
std::span<const std::string_view> Keys();
// Registers every character model with the catalogue; registering again replaces them.
void Register(engine::AssetCatalog& catalog);

}  // namespace CharacterPrefabs
