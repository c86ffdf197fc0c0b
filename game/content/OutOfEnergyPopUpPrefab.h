#pragma once

// The out-of-energy screen's template, built in code over the top-up layout.

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace OutOfEnergyPopUpNames {
inline constexpr const char* Root = "OutOfEnergyPopUp";
// The ShopEnergyPack row the screen offers for diamonds.
inline constexpr int PackageID = 1;
}  // namespace OutOfEnergyPopUpNames

engine::GameObject* BuildOutOfEnergyPopUp(engine::Transform* parent);
