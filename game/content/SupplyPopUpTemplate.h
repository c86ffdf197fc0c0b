#pragma once

// The layout the two top-up screens share: a panel with a header and a close button, and two
// offers side by side, the paid one left and the watched-ad one right.

#include <string>

class SupplyPopUp;

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace SupplyPopUpNames {
inline constexpr const char* Panel = "Panel";
inline constexpr const char* PaidOffer = "PaidOffer";
inline constexpr const char* AdsOffer = "AdsOffer";
inline constexpr const char* PaidBtn = "PaidBtn";
inline constexpr const char* AdsBtn = "AdsBtn";
inline constexpr const char* CloseBtn = "CloseBtn";
}  // namespace SupplyPopUpNames

struct SupplyPopUpParts {
    engine::Button* closeBtn = nullptr;
    engine::GameObject* paidOffer = nullptr;
    engine::Text* paidValueText = nullptr;
    engine::Text* paidCostText = nullptr;
    engine::Button* paidBtn = nullptr;
    engine::Text* adsValueText = nullptr;
    engine::Button* adsBtn = nullptr;

    // Hands the parts to the screen's fields.
    void Wire(SupplyPopUp& screen) const;
};

struct SupplyPopUpLook {
    std::string title;
    std::string message;
    // The resource's icon sprite and colour, as the top bar shows them.
    std::string icon;
    unsigned colour = 0;
    // The icon that "<sprite=0>" shows in the paid offer's cost; empty for none.
    std::string costSprite;
};

// Builds the layout under `root`, which holds the canvas, the layer and the screen component.
SupplyPopUpParts BuildSupplyPopUp(engine::GameObject& root, const SupplyPopUpLook& look);
