/*
 * Builds a pop-up with two offers as a tree of UI objects and collects the widgets a screen needs
 * in SupplyPopUpParts; Wire then hands those to a SupplyPopUp. The look supplies the title,
 * message, icon, value colour and currency sprite, while the layout is the same for every look.
 * The value and cost texts are left without content here, and the buttons get no handler.
 */
#include "game/content/SupplyPopUpTemplate.h"

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/TemplateUi.h"
#include "game/ui/popups/SimpleScalePopUpVisual.h"
#include "game/ui/suggestsupply/SupplyPopUp.h"

namespace {

using engine::GameObject;
using TemplateUi::Fill;
using TemplateUi::Rect;
using TemplateUi::Rgb;

constexpr glm::vec2 kPanel{1040.f, 600.f};
constexpr float kHeader = 112.f;
constexpr glm::vec2 kCard{440.f, 360.f};
// Two cards and the gap take 440 + 32 + 440 = 912 of the panel's 1040, leaving 64 at each side.
constexpr float kCardGap = 32.f;
constexpr float kIcon = 120.f;
constexpr glm::vec2 kButton{360.f, 96.f};

// The pivot is the middle, so position is the distance from the anchor to the text's centre, not
// to its edge.
engine::Text* TextIn(GameObject& parent, const char* name, const glm::vec2& anchor, const glm::vec2& position,
                     const glm::vec2& size, float fontSize, unsigned colour, bool bold) {
    auto* object = GameObject::Create(name, &parent.GetTransform());
    Rect(*object, anchor, {0.5f, 0.5f}, position, size);
    engine::Text* text = TemplateUi::Label(*object, fontSize, Rgb(colour));
    text->SetBold(bold);
    return text;
}

engine::Button* ButtonIn(GameObject& parent, const char* name, const glm::vec2& anchor,
                         const glm::vec2& position, const glm::vec2& size, unsigned colour) {
    auto* object = GameObject::Create(name, &parent.GetTransform());
    Rect(*object, anchor, {0.5f, 0.5f}, position, size);
    auto* button = object->AddComponent<engine::Button>();
    // The default tint darkens it while pressed.
    button->SetTargetGraphic(Fill(*object, colour, 16.f));
    return button;
}

// One offer: the icon, the amount it gives and its button.
GameObject* Card(GameObject& panel, const char* name, float x, const SupplyPopUpLook& look) {
    auto* card = GameObject::Create(name, &panel.GetTransform());
    // 64 below the panel's middle puts the card 184 to 544 from the panel's top, under the header,
    // which ends at 112, and the message, which ends at 176.
    Rect(*card, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, -64.f}, kCard);
    Fill(*card, 0xF3F5FA, 12.f);
    auto* icon = GameObject::Create("Icon", &card->GetTransform());
    Rect(*icon, {0.5f, 1.f}, {0.5f, 1.f}, {0.f, -32.f}, {kIcon, kIcon});
    auto* image = icon->AddComponent<engine::Image>();
    image->SetSprite(look.icon);
    image->SetRaycastTarget(false);
    return card;
}

}  // namespace

SupplyPopUpParts BuildSupplyPopUp(GameObject& root, const SupplyPopUpLook& look) {
    TemplateUi::PopupRoot(root);
    auto* visual = root.AddComponent<SimpleScalePopUpVisual>();
    visual->canvasGroup = root.AddComponent<engine::CanvasGroup>();

    // Dims what lies below and takes the taps that miss the panel.
    auto* dim = GameObject::Create("Bg", &root.GetTransform());
    TemplateUi::Stretched(*dim);
    visual->bg = Fill(*dim, 0x000000, 0.f, 0.6f);
    // The same value as the fill's opacity above; change both together.
    visual->bgAlpha = 0.6f;

    auto* panel = GameObject::Create(SupplyPopUpNames::Panel, &root.GetTransform());
    visual->popupRect = Rect(*panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, kPanel);
    Fill(*panel, 0xFFFFFF, 24.f);
    auto* header = GameObject::Create("Header", &panel->GetTransform());
    Rect(*header, {0.5f, 1.f}, {0.5f, 1.f}, {0.f, 0.f}, {kPanel.x, kHeader});
    Fill(*header, 0x2F6FDB, 24.f);
    // 240 narrower than the header, so 120 stays free at each side; the close button takes 24 to
    // 96 from the right edge.
    TextIn(*header, "Title", {0.5f, 0.5f}, {0.f, 0.f}, {kPanel.x - 240.f, kHeader}, 56.f, 0xFFFFFF, true)
        ->SetText(look.title);
    TextIn(*panel, "Message", {0.5f, 1.f}, {0.f, -kHeader - 40.f}, {kPanel.x - 96.f, 48.f}, 36.f, 0x5B6782,
           false)
        ->SetText(look.message);

    SupplyPopUpParts parts;
    parts.closeBtn =
        ButtonIn(*header, SupplyPopUpNames::CloseBtn, {1.f, 0.5f}, {-60.f, 0.f}, {72.f, 72.f}, 0xE7ECF5);
    TextIn(parts.closeBtn->GetGameObject(), "X", {0.5f, 0.5f}, {0.f, 0.f}, {72.f, 72.f}, 44.f, 0x1F2A44, true)
        ->SetText("X");

    // (440 + 32) / 2 = 236: the card centres sit at -236 and 236, so the inner edges are 32 apart.
    const float offset = (kCard.x + kCardGap) / 2.f;
    GameObject* paid = Card(*panel, SupplyPopUpNames::PaidOffer, -offset, look);
    parts.paidOffer = paid;
    // Counted from the card's top, the icon ends at 152, this text spans 158 to 222 and the button
    // starts at 240.
    parts.paidValueText =
        TextIn(*paid, "Value", {0.5f, 0.5f}, {0.f, -10.f}, {kCard.x - 48.f, 64.f}, 56.f, look.colour, true);
    parts.paidBtn = ButtonIn(*paid, SupplyPopUpNames::PaidBtn, {0.5f, 0.f}, {0.f, 24.f + kButton.y / 2.f},
                             kButton, 0x2BA24C);
    parts.paidCostText = TextIn(parts.paidBtn->GetGameObject(), "Cost", {0.5f, 0.5f}, {0.f, 0.f},
                                {kButton.x - 32.f, kButton.y}, 44.f, 0xFFFFFF, true);
    // A look may leave the sprite out; the cost text then gets no sprite set.
    if (!look.costSprite.empty()) {
        parts.paidCostText->SetSpriteSet({"currency", {look.costSprite}});
    }

    GameObject* ads = Card(*panel, SupplyPopUpNames::AdsOffer, offset, look);
    // Only the paid card itself goes into the parts; of this one the screen gets the text and the
    // button.
    parts.adsValueText =
        TextIn(*ads, "Value", {0.5f, 0.5f}, {0.f, -10.f}, {kCard.x - 48.f, 64.f}, 56.f, look.colour, true);
    parts.adsBtn = ButtonIn(*ads, SupplyPopUpNames::AdsBtn, {0.5f, 0.f}, {0.f, 24.f + kButton.y / 2.f},
                            kButton, 0x8E44EC);
    TextIn(parts.adsBtn->GetGameObject(), "Caption", {0.5f, 0.5f}, {0.f, 0.f}, {kButton.x - 32.f, kButton.y},
           44.f, 0xFFFFFF, true)
        ->SetText("Watch ad");
    return parts;
}

// The paid parts go to the fields named for diamonds. The title, message and ad caption are not
// passed on, since their text is set while building.
void SupplyPopUpParts::Wire(SupplyPopUp& screen) const {
    screen.closeBtn = closeBtn;
    screen.diamondOffer = paidOffer;
    screen.diamondValueText = paidValueText;
    screen.diamondCostText = paidCostText;
    screen.buyWithDiamondBtn = paidBtn;
    screen.adsValueText = adsValueText;
    screen.buyWithAdsBtn = adsBtn;
}
