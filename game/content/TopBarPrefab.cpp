/*
 * Builds the in-store top bar: level, clock and store-state banner, a column of shop buttons, and
 * the currency pills on the right. Each builder creates an object, adds its UI component and
 * assigns the texts and buttons that component works with, while an activation batch holds back
 * waking until the bar is complete. Where a toast manager is given, the icons for cash, diamonds,
 * energy, experience and boxes become the targets of its attractors. The bar and its right side
 * each have a canvas of their own, both handed to the controller.
 */
#include "game/content/TopBarPrefab.h"

#include <string>

#include <glm/glm.hpp>

#include "engine/core/ActivationBatch.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/content/TemplateUi.h"
#include "game/ui/pricelist/AllPriceTagBtn.h"
#include "game/ui/toast/EffectFlyAttractor.h"
#include "game/ui/toast/ToastManager.h"
#include "game/ui/topbar/IAPShopBtn.h"
#include "game/ui/topbar/ShopDecorBtn.h"
#include "game/ui/topbar/ShopOrderBtn.h"
#include "game/ui/topbar/ShopUpgradeBtn.h"
#include "game/ui/topbar/TopBarCanvasController.h"
#include "game/ui/topbar/TopCashCurrencyUI.h"
#include "game/ui/topbar/TopDiamondCurrencyUI.h"
#include "game/ui/topbar/TopEnergyCurrencyUI.h"
#include "game/ui/topbar/TopExpLevelUI.h"
#include "game/ui/topbar/TopStoreNameUI.h"
#include "game/ui/topbar/TopStoreStateBtn.h"
#include "game/ui/topbar/TopTimeUI.h"

namespace {

using engine::GameObject;
using engine::TextAnchor;
using TemplateUi::Inset;
using TemplateUi::Label;
using TemplateUi::Rect;
using TemplateUi::Rgb;
using TemplateUi::Stretched;

// Above the action buttons (1), below the popups (5 and up).
constexpr int kSortingOrder = 2;
// Reference pixels.
constexpr float kMargin = 24.f;
constexpr float kGap = 16.f;
constexpr float kPillHeight = 88.f;
// Leaves 12 above and below in the 88-high pill, the same as the default left offset in Icon, so
// the icon sits evenly in the round end.
constexpr float kIcon = 64.f;
constexpr float kLevelWidth = 380.f;
constexpr float kTimeWidth = 260.f;
constexpr float kCashWidth = 260.f;
constexpr float kDiamondWidth = 220.f;
constexpr float kEnergyWidth = 240.f;
constexpr glm::vec2 kShopButton{112.f, 104.f};
constexpr glm::vec2 kBanner{360.f, 88.f};
// The banner's holder sits below the bar; the banner slides within it.
constexpr float kBannerHolderY = -(kMargin + kPillHeight + 148.f);

constexpr unsigned kTextDark = 0x1F2A44;
constexpr unsigned kTextSecondary = 0x5B6782;

// These serve as anchor and pivot alike. Passing the same one for both lays that point of the
// piece on the same point of its parent, so the position is then a plain offset from the corner or
// edge.
const glm::vec2 kTopLeft{0.f, 1.f};
const glm::vec2 kTopRight{1.f, 1.f};
const glm::vec2 kTopCentre{0.5f, 1.f};
const glm::vec2 kCentre{0.5f, 0.5f};
const glm::vec2 kLeft{0.f, 0.5f};

// A white rounded panel with a soft border, the look of every piece on the bar.
GameObject* Pill(const char* name, engine::Transform& parent, const glm::vec2& anchor, const glm::vec2& pivot,
                 const glm::vec2& position, float width) {
    auto* object = GameObject::Create(name, &parent);
    Rect(*object, anchor, pivot, position, {width, kPillHeight});
    auto* image = object->AddComponent<engine::Image>();
    image->SetColor(Rgb(0xFFFFFF, 0.94f));
    // Half the height, which makes the ends full half circles.
    image->SetCornerRadius(kPillHeight / 2.f);
    return object;
}

// The pill's image must already be there, as it is what gives the button an area to tap.
engine::Button* Tappable(GameObject& object) {
    return object.AddComponent<engine::Button>();
}

GameObject* Icon(const char* name, GameObject& parent, const char* sprite, float x = 12.f) {
    auto* icon = GameObject::Create(name, &parent.GetTransform());
    Rect(*icon, kLeft, kLeft, {x, 0.f}, {kIcon, kIcon});
    auto* image = icon->AddComponent<engine::Image>();
    image->SetSprite(sprite);
    // The icon lies on a button, so it must let taps through to the pill.
    image->SetRaycastTarget(false);
    return icon;
}

// A text filling the pill right of its icon, inset from the edges.
engine::Text* PillText(const char* name, GameObject& pill, float size, unsigned colour, TextAnchor alignment,
                       float top = 0.f, float bottom = 0.f) {
    auto* object = GameObject::Create(name, &pill.GetTransform());
    // The left margin is 12 + 64 + 8 = 84, clear of the icon, and the right one 28. In the
    // 260-wide cash pill this leaves 148 for the amount.
    Inset(*object, 12.f + kIcon + 8.f, top, 28.f, bottom);
    auto* text = Label(*object, size, Rgb(colour), alignment);
    // An amount wider than its box is still drawn in full; the store name changes this back to
    // cutting off.
    text->SetOverflow(engine::TextOverflow::Overflow);
    return text;
}

// Points the attractors of one type at an icon of the bar. A null manager is allowed and leaves
// the bar without fly targets, and a type with no attractor changes nothing.
void PlaceAttractor(ToastManager* toasts, EffectFlyType type, GameObject& icon) {
    if (!toasts) {
        return;
    }
    for (const engine::Ref<EffectFlyAttractor>& attractor : toasts->flyItems) {
        // Empty references are skipped. The loop does not stop at the first match, so several
        // attractors of one type would share the icon.
        if (attractor && attractor->EffectFlyType() == type) {
            attractor->dedicatedTarget = &icon;
        }
    }
}

// Lays the pills out from right to left, although they read cash, diamond, energy from the left.
void BuildCurrencies(engine::Transform& right, ToastManager* toasts) {
    float x = -kMargin;
    auto* energy = Pill(TopBarNames::Energy, right, kTopRight, kTopRight, {x, -kMargin}, kEnergyWidth);
    // x is the right edge of the next pill, so it moves by the width just placed plus the gap:
    // energy at -24, diamond at -280, cash at -516. Changing one width moves the pills to its left
    // along with it.
    x -= kEnergyWidth + kGap;
    auto* diamond = Pill(TopBarNames::Diamond, right, kTopRight, kTopRight, {x, -kMargin}, kDiamondWidth);
    x -= kDiamondWidth + kGap;
    auto* cash = Pill(TopBarNames::Cash, right, kTopRight, kTopRight, {x, -kMargin}, kCashWidth);

    // The fields are filled after the component is added, which works because the batch in
    // BuildTopBar keeps it from waking in between.
    auto* cashUi = cash->AddComponent<TopCashCurrencyUI>();
    cashUi->btn = Tappable(*cash);
    PlaceAttractor(toasts, EffectFlyType::Cash, *Icon("Icon", *cash, "cash"));
    cashUi->amountText = PillText("Amount", *cash, 40.f, kTextDark, TextAnchor::MiddleRight);
    cashUi->amountText->SetBold(true);

    auto* diamondUi = diamond->AddComponent<TopDiamondCurrencyUI>();
    diamondUi->btn = Tappable(*diamond);
    PlaceAttractor(toasts, EffectFlyType::Diamond, *Icon("Icon", *diamond, "diamond"));
    diamondUi->amountText = PillText("Amount", *diamond, 40.f, kTextDark, TextAnchor::MiddleRight);
    diamondUi->amountText->SetBold(true);

    auto* energyUi = energy->AddComponent<TopEnergyCurrencyUI>();
    energyUi->btn = Tappable(*energy);
    PlaceAttractor(toasts, EffectFlyType::Energy, *Icon("Icon", *energy, "energy"));
    // The same dark colour the amount text is created with below; keep the two alike so the normal
    // state matches the first look.
    energyUi->normalColor = Rgb(kTextDark);
    energyUi->overFlowColor = Rgb(0x2BA24C);
    // The amount over the countdown, both right-aligned so neither shifts as digits change.
    energyUi->amountText = PillText("Amount", *energy, 40.f, kTextDark, TextAnchor::MiddleRight, 4.f, 30.f);
    energyUi->amountText->SetBold(true);
    // Its box runs from 52 to 80 below the pill's top and the amount's from 4 to 58. The boxes
    // overlap by 6, but each text is centred in its own, at 66 and 31, so the lines stay apart.
    energyUi->countdownText = PillText("Countdown", *energy, 22.f, kTextSecondary, TextAnchor::MiddleRight,
                                       kPillHeight - 36.f, 8.f);
}

// The store name over the level and its experience bar, the star at the left.
void BuildLevel(engine::Transform& bar, ToastManager* toasts) {
    auto* pill = Pill(TopBarNames::Level, bar, kTopLeft, kTopLeft, {kMargin, -kMargin}, kLevelWidth);
    auto* level = pill->AddComponent<TopExpLevelUI>();
    level->btn = Tappable(*pill);
    PlaceAttractor(toasts, EffectFlyType::Exp, *Icon("Icon", *pill, "exp"));

    // A second component on the same pill: the name and the level are separate but share one
    // button and one icon.
    auto* name = pill->AddComponent<TopStoreNameUI>();
    name->nameText = PillText("StoreName", *pill, 28.f, kTextDark, TextAnchor::MiddleLeft, 8.f, 44.f);
    name->nameText->SetBold(true);
    // The name is shown letter for letter, so markup-like characters in it do not change its look.
    name->nameText->SetSupportRichText(false);
    // Replaces the overflow mode PillText set. The name has 380 - 84 - 28 = 268 pixels and is cut
    // there, where it would otherwise run out of the pill.
    name->nameText->SetOverflow(engine::TextOverflow::Truncate);

    // The box reaches to the pill's right margin, but the bar starts 84 pixels into it, so the
    // text must stay shorter than that.
    level->levelText = PillText("LevelText", *pill, 22.f, 0x7A5CF0, TextAnchor::MiddleLeft, 48.f, 12.f);
    level->levelText->SetBold(true);

    // The bar right of the level text; it only shows progress and takes no drags.
    auto* track = GameObject::Create("ExpSlider", &pill->GetTransform());
    // Starts at 84 + 84 = 168 and is 380 - 168 - 28 = 184 wide, ending at the same right margin as
    // the texts. Both numbers use the same sum, so a change to one must be made in the other.
    Rect(*track, {0.f, 0.f}, {0.f, 0.f}, {12.f + kIcon + 8.f + 84.f, 20.f},
         {kLevelWidth - (12.f + kIcon + 8.f + 84.f) - 28.f, 16.f});
    auto* trackImage = track->AddComponent<engine::Image>();
    trackImage->SetColor(Rgb(0xD9DEE8));
    trackImage->SetCornerRadius(8.f);
    // Track and fill both ignore taps, so touching the bar still presses the pill.
    trackImage->SetRaycastTarget(false);
    auto* fill = GameObject::Create("Fill", &track->GetTransform());
    auto* fillRect = Stretched(*fill);
    auto* fillImage = fill->AddComponent<engine::Image>();
    fillImage->SetColor(Rgb(0x7A5CF0));
    fillImage->SetCornerRadius(8.f);
    fillImage->SetRaycastTarget(false);
    auto* slider = track->AddComponent<engine::Slider>();
    slider->SetFillRect(fillRect);
    slider->SetInteractable(false);
    // The slider is never interactable, so without this it could take on a disabled look.
    slider->SetTransition(engine::Selectable::Transition::None);
    level->expSlider = slider;
}

void BuildTime(engine::Transform& bar) {
    auto* pill = Pill(TopBarNames::Time, bar, kTopCentre, kTopCentre, {0.f, -kMargin}, kTimeWidth);
    auto* time = pill->AddComponent<TopTimeUI>();
    // Used in place of PillText because this pill has no icon: equal margins of 16 keep the text
    // centred. The day takes 6 to 38 from the top and the time 30 to 84.
    auto text = [&](const char* name, float size, unsigned colour, float top, float bottom) {
        auto* object = GameObject::Create(name, &pill->GetTransform());
        Inset(*object, 16.f, top, 16.f, bottom);
        return Label(*object, size, Rgb(colour));
    };
    time->dayText = text("DayText", 22.f, kTextSecondary, 6.f, 50.f);
    time->dayText->SetBold(true);
    time->timeText = text("TimeText", 40.f, kTextDark, 30.f, 4.f);
    time->timeText->SetBold(true);
}

// Below the clock; it slides up behind the bar when tucked away.
void BuildStoreState(engine::Transform& bar) {
    // The holder keeps its place and carries the component; only the Container inside it moves.
    // Its centre is 24 + 88 + 148 = 260 below the top, so it covers 216 to 304, below the pills'
    // edge at 112.
    auto* holder = GameObject::Create(TopBarNames::StoreState, &bar);
    Rect(*holder, kTopCentre, kCentre, {0.f, kBannerHolderY}, kBanner);
    auto* state = holder->AddComponent<TopStoreStateBtn>();

    auto* banner = GameObject::Create("Container", &holder->GetTransform());
    // The component must already be added, since the starting height is its downPosY.
    state->container = Rect(*banner, kCentre, kCentre, {0.f, state->downPosY}, kBanner);
    auto* background = GameObject::Create("Background", &banner->GetTransform());
    state->backgroundImg = Stretched(*background);
    auto* image = background->AddComponent<engine::Image>();
    image->SetColor(Rgb(0x2BA24C));
    image->SetCornerRadius(kBanner.y / 2.f);
    // The button sits on the moving background and not on the holder, so the tap area travels with
    // the banner.
    state->storeStateButton = background->AddComponent<engine::Button>();
    auto* label = GameObject::Create("Text", &background->GetTransform());
    Stretched(*label);
    state->text = Label(*label, 40.f);
    state->text->SetBold(true);
}

// What differs between the shop buttons; a null icon makes a button with a caption only.
struct ShopButtonSpec {
    const char* name;
    const char* caption;
    unsigned colour;
    const char* icon;
};

// A column under the level, clear of the stick at the bottom left.
template <class T>
GameObject* ShopButton(engine::Transform& bar, const ShopButtonSpec& spec, int row) {
    // Row 0 starts at 24 + 88 + 32 = 144 below the top and each row is 104 + 16 = 120 further
    // down, so row 4 starts at 624 and ends at 728.
    auto* object = GameObject::Create(spec.name, &bar);
    Rect(*object, kTopLeft, kTopLeft,
         {kMargin, -(kMargin + kPillHeight + 2.f * kGap + static_cast<float>(row) * (kShopButton.y + kGap))},
         kShopButton);
    auto* image = object->AddComponent<engine::Image>();
    image->SetColor(Rgb(spec.colour));
    image->SetCornerRadius(16.f);
    object->AddComponent<engine::Button>();
    GameObject* icon = nullptr;
    if (spec.icon) {
        icon = GameObject::Create("Icon", &object->GetTransform());
        // Covers 10 to 62 from the top of the button; the caption's box begins at 64, so the two
        // do not touch.
        Rect(*icon, kTopCentre, kTopCentre, {0.f, -10.f}, {52.f, 52.f});
        auto* iconImage = icon->AddComponent<engine::Image>();
        iconImage->SetSprite(spec.icon);
        iconImage->SetRaycastTarget(false);
    }
    // With an icon the caption stands 8 above the bottom edge; without one, (104 - 32) / 2 = 36
    // centres it.
    auto* caption = GameObject::Create("Caption", &object->GetTransform());
    // Without an icon the caption takes the middle.
    Rect(*caption, {0.5f, 0.f}, {0.5f, 0.f}, {0.f, icon ? 8.f : (kShopButton.y - 32.f) / 2.f},
         {kShopButton.x, 32.f});
    Label(*caption, 22.f)->SetBold(true);
    caption->GetComponent<engine::Text>()->SetText(spec.caption);
    // Added last, when the button, icon and caption exist. T gets no pointers from here, unlike
    // the pills' components.
    object->AddComponent<T>();
    // Falls back to the button itself, so the caller can dereference the result whether or not
    // there is an icon.
    return icon ? icon : object;
}

// The row numbers are given by hand and must differ, or two buttons would lie on each other. Only
// the order button's result is kept, as the target for flying boxes.
void BuildShopButtons(engine::Transform& bar, ToastManager* toasts) {
    ShopButton<IAPShopBtn>(bar, {TopBarNames::PackShop, "Shop", 0x8E44EC, "diamond"}, 0);
    GameObject* box = ShopButton<ShopOrderBtn>(bar, {TopBarNames::OrderShop, "Order", 0xF0A020, "box"}, 1);
    PlaceAttractor(toasts, EffectFlyType::Box, *box);
    ShopButton<ShopUpgradeBtn>(bar, {TopBarNames::UpgradeShop, "Upgrade", 0x2F6FDB, "exp"}, 2);
    ShopButton<ShopDecorBtn>(bar, {TopBarNames::DecorShop, "Decor", 0x1FB5E8, nullptr}, 3);
    ShopButton<AllPriceTagBtn>(bar, {TopBarNames::PriceList, "Prices", 0x2BA24C, nullptr}, 4);
}

}  // namespace

TopBarCanvasController* BuildTopBar(engine::Transform* parent, ToastManager* toasts) {
    // The whole bar is put together before any of it wakes, as a template is.
    const engine::ActivationBatch batch;
    // The batch above is a local and lasts until the return, so every builder called below runs
    // while it is in force.
    engine::Canvas* root = TemplateUi::ScreenCanvas(TopBarNames::Canvas, parent, kSortingOrder);

    auto* barObject = GameObject::Create(TopBarNames::Bar, &root->GetTransform());
    Stretched(*barObject);
    // Sits on the bar object, below the root canvas, and gets the bar's own canvas and later the
    // right side's.
    auto* controller = barObject->AddComponent<TopBarCanvasController>();
    controller->allCanvas = barObject->AddComponent<engine::Canvas>();
    engine::Transform& bar = barObject->GetTransform();
    // First, so the pills are drawn over the banner while it tucks away.
    BuildStoreState(bar);
    BuildLevel(bar, toasts);
    BuildTime(bar);
    BuildShopButtons(bar, toasts);

    // Stretched over the whole bar, so the top-right anchor of the currency pills is still the
    // screen's corner. Its separate canvas lets the currencies be handled apart from the rest of
    // the bar.
    auto* rightObject = GameObject::Create(TopBarNames::RightSide, &bar);
    Stretched(*rightObject);
    controller->rightCanvas = rightObject->AddComponent<engine::Canvas>();
    BuildCurrencies(rightObject->GetTransform(), toasts);
    return controller;
}
