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
// The price tag screen's track width.
inline constexpr float kTrackWidth = 640.f;
// The slider with minus and plus buttons at its ends, wired into `setter` (the hiring screen's
// salary slider is one too).
void Slider(PriceSetter& setter, engine::GameObject& parent, float y, float trackWidth = kTrackWidth);
// A price setter over the price tiers on `parent`, with its slider.
PriceSetter* Slider(engine::GameObject& parent, float y, float trackWidth = kTrackWidth);
struct PayButtons {
    engine::Button* change = nullptr;
    engine::Text* energyCost = nullptr;
    engine::Button* reward = nullptr;
};
// Saving with the tier's energy, left, and through a watched ad, right.
PayButtons Pay(engine::GameObject& parent, float y);
}  // namespace PriceTagTemplate
