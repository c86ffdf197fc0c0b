#pragma once

// The price list's template, built in code: the cards of the shelved products on the left, the
// price editor (or a hint while nothing is picked) on the right.

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace AllPriceTagPopUpNames {
inline constexpr const char* Root = "AllPriceTagPopUp";
inline constexpr const char* Panel = "Panel";
inline constexpr const char* Products = "Products";
inline constexpr const char* Editor = "Editor";
inline constexpr const char* Hint = "Hint";
}  // namespace AllPriceTagPopUpNames

engine::GameObject* BuildAllPriceTagPopUp(engine::Transform* parent);
