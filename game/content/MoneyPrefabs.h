#pragma once

// The wallet's bill and coin models under the currency table's VisualPath keys, "Money_Bill" and
// "Money_Coin": a thin note and a flat disc whose face comes from a sheet of flat colours, one cell
// per denomination, picked by the row's tiling and offset.

namespace engine {
class AssetCatalog;
class TextureRegistry;
}  // namespace engine

namespace MoneyPrefabs {

inline constexpr const char* kBillKey = "Money_Bill";
inline constexpr const char* kCoinKey = "Money_Coin";
inline constexpr const char* kBillSheet = "money_bills";
inline constexpr const char* kCoinSheet = "money_coins";

// Registers both models with the catalogue and their sheets with the textures; again replaces them.
void Register(engine::AssetCatalog& catalog, engine::TextureRegistry& textures);

}  // namespace MoneyPrefabs
