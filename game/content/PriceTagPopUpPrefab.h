#pragma once

// The price tag screen's template, built in code: the product, its price slider with plus and minus
// buttons, and the two ways of saving the price.

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace engine
class PriceSetter;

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

// The price editor's parts, shared by the screens that set prices; y from the parent's centre.
namespace PriceTagTemplate {
// The slider over the price tiers, with minus and plus buttons at its ends.
PriceSetter* Slider(engine::GameObject& parent, float y, float trackWidth);
struct PayButtons {
    engine::Button* change = nullptr;
    engine::Text* energyCost = nullptr;
    engine::Button* reward = nullptr;
};
// Saving with the tier's energy, left, and through a watched ad, right.
PayButtons Pay(engine::GameObject& parent, float y);
}  // namespace PriceTagTemplate
