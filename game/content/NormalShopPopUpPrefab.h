#pragma once

// The order shop's template, built in code: a panel with a header, the goods and furniture tabs and
// their card grids at the left, the cart with its total, Clear and OK at the right.

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace NormalShopPopUpNames {
inline constexpr const char* Root = "NormalShopPopUp";
inline constexpr const char* GoodsTab = "GoodsTab";
inline constexpr const char* FurnitureTab = "FurnitureTab";
}  // namespace NormalShopPopUpNames

engine::GameObject* BuildNormalShopPopUp(engine::Transform* parent);
