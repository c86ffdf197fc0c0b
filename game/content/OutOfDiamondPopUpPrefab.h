#pragma once

// The out-of-diamond screen's template, built in code over the top-up layout; it offers the first
// diamond pack.

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace OutOfDiamondPopUpNames {
inline constexpr const char* Root = "OutOfDiamondPopUp";
}  // namespace OutOfDiamondPopUpNames

engine::GameObject* BuildOutOfDiamondPopUp(engine::Transform* parent);
