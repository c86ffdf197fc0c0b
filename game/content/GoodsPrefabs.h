#pragma once

// The goods models as prefabs under their item rows' VisualPath keys: small shapes (a box, a can, a
// bottle, a bag, a carton, a jar, a tube and the blind box) that fit a 1 x 1 x 1 local box with the
// pivot at its centre and stand on its floor. Every one draws with the one goods material; the
// product's colours come from its row when its ItemData is set.

#include <span>
#include <string_view>

namespace engine {
class AssetCatalog;
}

namespace GoodsPrefabs {

// The model keys, in the order they are registered.
std::span<const std::string_view> Keys();
// Registers every goods model with the catalogue; registering again replaces them.
void Register(engine::AssetCatalog& catalog);

}  // namespace GoodsPrefabs
