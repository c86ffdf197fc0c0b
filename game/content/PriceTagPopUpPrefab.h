#pragma once

// The price tag screen's template, built in code: the product, its price slider with plus and minus
// buttons, and the two ways of saving the price.

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace PriceTagPopUpNames {
inline constexpr const char* Root = "PriceTagPopUp";
inline constexpr const char* Panel = "Panel";
inline constexpr const char* CloseBtn = "CloseBtn";
inline constexpr const char* ChangeBtn = "ChangeBtn";
inline constexpr const char* ChangeWithRewardBtn = "ChangeWithRewardBtn";
inline constexpr const char* PlusBtn = "PlusBtn";
inline constexpr const char* MinusBtn = "MinusBtn";
inline constexpr const char* Slider = "Slider";
}  // namespace PriceTagPopUpNames

engine::GameObject* BuildPriceTagPopUp(engine::Transform* parent);

class PriceSetter;

// The price slider with its minus and plus buttons, centred on `panel` at height y, wired into the
// setter; the hiring screen's salary slider is the same.
void BuildPriceSlider(PriceSetter& setter, engine::GameObject& panel, float y);
