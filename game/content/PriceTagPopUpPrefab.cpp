/*
 * Builds the price screen as a tree of rectangles and stores its working parts in the
 * PriceTagPopUp component, which sits on the root. The slider row and the pair of save buttons
 * come from PriceTagTemplate, so other screens can place the same parts at a height of their own.
 * Control runs from BuildPriceTagPopUp through those shared builders down to the small helpers
 * that make one button or one slider. Captions are written here, while the product name, price,
 * profit and energy cost are left without text and only handed to the screen.
 */
#include "game/content/PriceTagPopUpPrefab.h"

#include <string>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/content/TemplateUi.h"
#include "game/ui/popups/SimpleScalePopUpVisual.h"
#include "game/ui/pricetag/PriceSetter.h"
#include "game/ui/pricetag/PriceTagInfoSO.h"
#include "game/ui/pricetag/PriceTagPopUp.h"
#include "game/ui/pricetag/SetPriceTagBtn.h"

namespace {

namespace names = PriceTagPopUpNames;
using engine::GameObject;
using TemplateUi::Fill;
using TemplateUi::Rect;
using TemplateUi::Rgb;
using TemplateUi::TextAt;

// Reference pixels; y from the panel's centre.
constexpr glm::vec2 kPanel{1040.f, 720.f};
constexpr float kHeader = 112.f;
constexpr float kIcon = 160.f;
constexpr float kProductY = 140.f;
constexpr float kSliderY = -40.f;
constexpr glm::vec2 kTrack{PriceTagTemplate::kTrackWidth, 32.f};
constexpr float kHandle = 64.f;
constexpr float kStep = 96.f;
constexpr float kProfitY = -120.f;
constexpr glm::vec2 kButton{400.f, 112.f};
// The 360 is half the panel's height, so it has to change together with kPanel.y. The result is
// -360 + 32 + 56 = -272, which leaves 32 pixels between the buttons and the panel's bottom edge.
constexpr float kButtonY = -360.f + 32.f + kButton.y / 2.f;

// The sign's text box is as large as the button, so it stays centred. The returned component is
// not linked to a setter yet; the caller does that.
SetPriceTagBtn* StepButton(GameObject& panel, const char* name, float x, float y, const char* sign) {
    auto* object = GameObject::Create(name, &panel.GetTransform());
    Rect(*object, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, y}, {kStep, kStep});
    Fill(*object, 0xE7ECF5, 16.f);
    TextAt(*object, "Sign", {0.f, 0.f}, {kStep, kStep}, 56.f, 0x1F2A44, true)->SetText(sign);
    return object->AddComponent<SetPriceTagBtn>();
}

// Only the track's height comes from kTrack; the width is the caller's, so the slider fits panels
// of other sizes.
engine::Slider* BuildSlider(GameObject& panel, float y, float width) {
    auto* track = GameObject::Create(names::Slider, &panel.GetTransform());
    Rect(*track, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, y}, {width, kTrack.y});
    auto* slider = track->AddComponent<engine::Slider>();
    // Half the height as radius gives the track round ends. The track's image is the slider's
    // target graphic and the one meant to take touches, which is why the fill, handle and ring
    // laid over it are not raycast targets.
    slider->SetTargetGraphic(Fill(*track, 0xE7ECF5, kTrack.y / 2.f));

    auto* fill = GameObject::Create("Fill", &track->GetTransform());
    auto* fillRect = TemplateUi::Stretched(*fill);
    Fill(*fill, 0x2BA24C, kTrack.y / 2.f)->SetRaycastTarget(false);
    slider->SetFillRect(fillRect);

    // The handle sits on the value inside a full-width area of its own.
    auto* area = GameObject::Create("HandleArea", &track->GetTransform());
    TemplateUi::Stretched(*area);
    auto* handle = GameObject::Create("Handle", &area->GetTransform());
    // The handle is anchored at the area's left edge and centred on its own pivot, so its middle
    // marks the value. At 64 against a track of 32 it stands out 16 above and below.
    auto* handleRect = Rect(*handle, {0.f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {kHandle, kHandle});
    Fill(*handle, 0xFFFFFF, kHandle / 2.f)->SetRaycastTarget(false);
    auto* ring = GameObject::Create("Ring", &handle->GetTransform());
    // The ring's disc is 48 across on a handle of 64, which leaves a white rim 8 wide.
    Rect(*ring, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {kHandle - 16.f, kHandle - 16.f});
    Fill(*ring, 0x2BA24C, (kHandle - 16.f) / 2.f)->SetRaycastTarget(false);
    slider->SetHandleRect(handleRect);
    return slider;
}

engine::Button* BottomButton(GameObject& panel, const char* name, float x, float y, unsigned colour) {
    auto* object = GameObject::Create(name, &panel.GetTransform());
    Rect(*object, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, y}, kButton);
    auto* button = object->AddComponent<engine::Button>();
    // The button's own background is its target graphic, so the image that fills it is also the
    // one the button works with.
    button->SetTargetGraphic(Fill(*object, colour, 16.f));
    return button;
}

}  // namespace

// Fills in an existing setter's slider and step buttons but leaves its price tiers alone, so a
// caller with another kind of value can supply its own setter.
void PriceTagTemplate::Slider(PriceSetter& setter, GameObject& parent, float y, float trackWidth) {
    setter.slider = BuildSlider(parent, y, trackWidth);
    // Half the track, a gap of 40 and half a button: for a width of 640 this is 320 + 40 + 48 =
    // 408, the distance of each step button's centre from the middle.
    const float stepX = trackWidth / 2.f + 40.f + kStep / 2.f;
    setter.setPriceTagMinusBtn = StepButton(parent, names::MinusBtn, -stepX, y, "-");
    setter.setPriceTagPlusBtn = StepButton(parent, names::PlusBtn, stepX, y, "+");
}

PriceSetter* PriceTagTemplate::Slider(GameObject& parent, float y, float trackWidth) {
    auto* setter = parent.AddComponent<PriceSetter>();
    // The price tiers are loaded here and not in the overload that does the wiring, so only
    // setters made by this function get them automatically.
    setter->priceTagInfoSO =
        PriceTagInfoSO::Load(engine::Engine::Current().Assets(), PriceTagInfoSO::kPriceTagAssetKey);
    Slider(*setter, parent, y, trackWidth);
    return setter;
}
PriceTagTemplate::PayButtons PriceTagTemplate::Pay(GameObject& parent, float y) {
    // Half a button plus 16 puts the centres at -216 and 216, which leaves a gap of 32 between the
    // two buttons.
    constexpr float buttonX = kButton.x / 2.f + 16.f;
    PayButtons pay;
    pay.change = BottomButton(parent, names::ChangeBtn, -buttonX, y, 0x2BA24C);
    // The caption spans -170 to 50 and the cost 50 to 190 within the button's -200 to 200, so they
    // meet without overlapping. Widening one means moving the other.
    TextAt(pay.change->GetGameObject(), "Caption", {-60.f, 0.f}, {220.f, kButton.y}, 40.f, 0xFFFFFF, true)
        ->SetText("Set price");
    pay.energyCost =
        TextAt(pay.change->GetGameObject(), "Cost", {120.f, 0.f}, {140.f, kButton.y}, 40.f, 0xFFFFFF, true);
    // The sprite set lets the cost text show the energy icon inline; the amount itself is not
    // written here.
    pay.energyCost->SetSpriteSet({"currency", {"energy"}});

    pay.reward = BottomButton(parent, names::ChangeWithRewardBtn, buttonX, y, 0x8E44EC);
    TextAt(pay.reward->GetGameObject(), "Caption", {0.f, 14.f}, {kButton.x - 32.f, 52.f}, 40.f, 0xFFFFFF,
           true)
        ->SetText("Watch ad");
    TextAt(pay.reward->GetGameObject(), "Hint", {0.f, -28.f}, {kButton.x - 32.f, 36.f}, 28.f, 0xFFFFFF, false)
        ->SetText("Price x2");
    return pay;
}

GameObject* BuildPriceTagPopUp(engine::Transform* parent) {
    auto* root = GameObject::Create(names::Root, parent);
    const TemplateUi::DialogFrame frame =
        TemplateUi::Dialog(*root, kPanel, kHeader, "Set price", names::Panel, names::CloseBtn);
    GameObject* panel = frame.panel;
    auto* screen = root->AddComponent<PriceTagPopUp>();
    screen->closeBtn = frame.closeButton;

    // The product: icon, name and the price on the slider.
    auto* iconObject = GameObject::Create("Icon", &panel->GetTransform());
    // The icon's centre is -520 + 48 + 80 = -392, so its left edge keeps a margin of 48 from the
    // panel's.
    Rect(*iconObject, {0.5f, 0.5f}, {0.5f, 0.5f}, {-kPanel.x / 2.f + 48.f + kIcon / 2.f, kProductY},
         {kIcon, kIcon});
    auto* icon = iconObject->AddComponent<engine::Image>();
    icon->SetCornerRadius(12.f);
    icon->SetRaycastTarget(false);
    screen->itemIcon = icon;
    // The text starts 32 to the right of the icon, at -280. With a width of 420 it ends at 140,
    // clear of the price, which spans 192 to 472. TextAt takes a centre, hence the half width
    // added below.
    const float textLeft = -kPanel.x / 2.f + 48.f + kIcon + 32.f;
    const float textWidth = 420.f;
    screen->itemNameText = TextAt(*panel, "Name", {textLeft + textWidth / 2.f, kProductY + 28.f},
                                  {textWidth, 56.f}, 44.f, 0x1F2A44, true, engine::TextAnchor::MiddleLeft);
    TextAt(*panel, "Caption", {textLeft + textWidth / 2.f, kProductY - 32.f}, {textWidth, 40.f}, 28.f,
           0x5B6782, false, engine::TextAnchor::MiddleLeft)
        ->SetText("Selling price");
    screen->priceText = TextAt(*panel, "Price", {kPanel.x / 2.f - 48.f - 140.f, kProductY}, {280.f, 80.f},
                               56.f, 0x2BA24C, true, engine::TextAnchor::MiddleRight);

    // This overload also adds the PriceSetter, and it puts it on the panel, not on the root that
    // holds the screen component.
    screen->priceSetter = PriceTagTemplate::Slider(*panel, kSliderY, kTrack.x);
    screen->profitText =
        TextAt(*panel, "Profit", {0.f, kProfitY}, {kPanel.x - 96.f, 48.f}, 36.f, 0x1F2A44, false);

    const PriceTagTemplate::PayButtons pay = PriceTagTemplate::Pay(*panel, kButtonY);
    screen->changeBtn = pay.change;
    screen->energyCostText = pay.energyCost;
    screen->changeWithRewardBtn = pay.reward;
    return root;
}
