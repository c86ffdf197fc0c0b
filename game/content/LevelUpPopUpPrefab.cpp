/*
 * Assembles the level-up popup and wires it into two components on the root: LevelUpPopUp gets the
 * level text, unlock rows and OK button, and LevelUpPopUpVisual gets the parts that move.
 * BuildLevelUpPopUp adds both first, then makes the backdrop, shadow and panel from back to front
 * and passes the panel, with the component a section needs, to one helper per section. Sections
 * sit at fixed offsets, so a change in one height has to be carried into the constants of those
 * below. The level text starts empty and the unlock rows start hidden.
 */
#include "game/content/LevelUpPopUpPrefab.h"

#include <string>

#include <glm/glm.hpp>

#include "engine/anim/ParticleEffect.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/TemplateUi.h"
#include "game/ui/levelup/DescriptionItem.h"
#include "game/ui/levelup/LevelUpDescription.h"
#include "game/ui/levelup/LevelUpPopUp.h"
#include "game/ui/levelup/LevelUpPopUpVisual.h"
#include "game/ui/popups/Popups.h"
#include "game/utility/image/ShinyTweener.h"

namespace {

using engine::GameObject;
using TemplateUi::Fill;
using TemplateUi::FillText;
using TemplateUi::Rgb;
using TemplateUi::Stretched;

// Reference pixels, from the panel's top edge down.
constexpr glm::vec2 kPanelSize{680.f, 840.f};
constexpr float kHeaderHeight = 96.f;
constexpr float kBadgeSize = 160.f;
constexpr float kBadgeTop = 120.f;
constexpr glm::vec2 kBarSize{480.f, 24.f};
constexpr float kBarTop = 304.f;
constexpr float kUnlocksTop = 352.f;
constexpr float kRowsTop = 404.f;
constexpr float kRowHeight = 64.f;
constexpr float kRowGap = 12.f;
constexpr float kRowWidth = 560.f;
// With a pitch of 64 + 12 = 76 the rows start at 404, 480, 556 and 632, so the last ends at 696.
// The OK button's top is at 840 - 24 - 88 = 728. A fifth row would end at 772 and overlap the
// button.
constexpr int kDescriptionItems = 4;
constexpr glm::vec2 kOkSize{280.f, 88.f};
constexpr float kOkBottom = 24.f;

// Centred horizontally on its parent, `top` below its top edge.
engine::RectTransform* FromTop(GameObject& object, float top, const glm::vec2& size) {
    // Anchor and pivot are both the top centre, so the negated offset is exactly the gap between
    // the two top edges, whatever the object's height.
    return TemplateUi::Rect(object, {0.5f, 1.f}, {0.5f, 1.f}, {0.f, -top}, size);
}

// A centred bold caption.
engine::Text* Caption(GameObject& object, const std::string& text, float size, unsigned colour) {
    engine::Text* label = FillText(object, text, size, Rgb(colour));
    label->SetBold(true);
    return label;
}

void BuildHeader(engine::Transform& panel) {
    auto* header = GameObject::Create("Header", &panel);
    FromTop(*header, 0.f, {kPanelSize.x, kHeaderHeight});
    Fill(*header, 0x2F6FDB, 24.f);
    // Squares the band's lower corners, where it meets the white of the panel.
    auto* square = GameObject::Create("HeaderBase", &header->GetTransform());
    auto* squareRect = square->AddComponent<engine::RectTransform>();
    squareRect->SetAnchors({0.f, 0.f}, {1.f, 0.f});
    squareRect->SetPivot({0.5f, 0.f});
    // The anchors span the header's width, so a delta of 0 keeps that width. The 24 height equals
    // the header's corner radius, so the strip covers just the rounded part; change the two
    // together.
    squareRect->SetSizeDelta({0.f, 24.f});
    Fill(*square, 0x2F6FDB);
    auto* title = GameObject::Create("Title", &header->GetTransform());
    Stretched(*title);
    Caption(*title, "Level up!", 56.f, 0xFFFFFF);
}

void BuildBadge(engine::Transform& panel, LevelUpPopUp& popup, LevelUpPopUpVisual& visual) {
    auto* badge = GameObject::Create(LevelUpPopUpNames::Badge, &panel);
    visual.icon = FromTop(*badge, kBadgeTop, {kBadgeSize, kBadgeSize});
    // Half the side as the radius turns the square into a circle.
    Fill(*badge, 0x7A5CF0, kBadgeSize / 2.f);

    // The shine sweeps inside the square the round badge holds.
    constexpr float kInner = kBadgeSize * 0.7f;
    // The largest square inside a circle of diameter 160 is about 113 wide. A factor of 0.7 gives
    // 112, so the window's corners stay within the badge.
    auto* window = GameObject::Create("ShineWindow", &badge->GetTransform());
    auto* windowRect = window->AddComponent<engine::RectTransform>();
    windowRect->SetSizeDelta({kInner, kInner});
    // The image gives the mask its shape but is not drawn itself, so the badge's colour shows
    // through the window.
    window->AddComponent<engine::Mask>()->SetShowMaskGraphic(false);
    window->AddComponent<engine::Image>();
    auto* band = GameObject::Create("Shine", &window->GetTransform());
    auto* bandRect = band->AddComponent<engine::RectTransform>();
    bandRect->SetSizeDelta({kInner / 4.f, kInner});
    Fill(*band, 0xFFFFFF, 0.f, 0.45f);
    band->SetActive(false);
    auto* shiny = badge->AddComponent<ShinyTweener>();
    shiny->shine = bandRect;
    // The band is 28 wide and the window reaches 56 from its centre, so beyond 70 the band is
    // wholly clipped. A sweep from -112 to 112 therefore starts and ends out of sight.
    shiny->fromX = -kInner;
    shiny->toX = kInner;
    visual.shinyTweener = shiny;

    auto* number = GameObject::Create("LevelText", &badge->GetTransform());
    Stretched(*number);
    engine::Text* text = Caption(*number, "", 72.f, 0xFFFFFF);
    // Both components hold the same text object, so what one writes or animates is also what the
    // other sees.
    popup.levelText = text;
    visual.levelText = text;

    auto* burst = GameObject::Create("Confetti", &badge->GetTransform());
    engine::ParticleSettings settings;
    settings.duration = 1.f;
    // With a rate of 0, all 60 particles come from the single burst. Unscaled time keeps them
    // moving even when the game's time scale is zero.
    settings.burst = 60;
    settings.rate = 0.f;
    settings.startLifetime = 1.2f;
    settings.startSpeed = 4.f;
    settings.coneAngleDegrees = 60.f;
    settings.acceleration = {0.f, -6.f, 0.f};
    settings.unscaledTime = true;
    visual.confetti = burst->AddComponent<engine::ParticleEffect>(settings);
}

void BuildExpBar(engine::Transform& panel, LevelUpPopUpVisual& visual) {
    auto* bar = GameObject::Create("ExpBar", &panel);
    FromTop(*bar, kBarTop, kBarSize);
    Fill(*bar, 0xE7ECF5, kBarSize.y / 2.f);
    auto* fill = GameObject::Create(LevelUpPopUpNames::Fill, &bar->GetTransform());
    auto* fillRect = fill->AddComponent<engine::RectTransform>();
    // Anchors together at the left edge: the size delta is the width.
    fillRect->SetAnchors({0.f, 0.5f}, {0.f, 0.5f});
    // The left pivot pins that end, so a change of width moves only the right end of the fill.
    fillRect->SetPivot({0.f, 0.5f});
    fillRect->SetSizeDelta({kBarSize.x, kBarSize.y});
    Fill(*fill, 0x7A5CF0, kBarSize.y / 2.f);
    visual.levelExp = fillRect;
    // The fill's width goes from 480 * 0.3 = 144 to the full 480. The start is a fixed share of
    // the bar, not the player's real progress.
    visual.xStartSize = kBarSize.x * 0.3f;
    visual.xEndSize = kBarSize.x;
}

void BuildDescriptions(engine::Transform& panel, LevelUpPopUp& popup) {
    auto* heading = GameObject::Create("UnlocksHeading", &panel);
    FromTop(*heading, kUnlocksTop, {kRowWidth, 40.f});
    Caption(*heading, "Unlocked", 36.f, 0x5B6782);
    for (int i = 0; i < kDescriptionItems; ++i) {
        auto* row = GameObject::Create("DescriptionItem" + std::to_string(i + 1), &panel);
        FromTop(*row, kRowsTop + static_cast<float>(i) * (kRowHeight + kRowGap), {kRowWidth, kRowHeight});
        Fill(*row, 0xF3F5FA, 12.f);
        auto* item = row->AddComponent<DescriptionItem>();

        auto* icon = GameObject::Create("Icon", &row->GetTransform());
        auto* iconRect = icon->AddComponent<engine::RectTransform>();
        iconRect->SetAnchors({0.f, 0.5f}, {0.f, 0.5f});
        iconRect->SetPivot({0.f, 0.5f});
        iconRect->SetAnchoredPosition({8.f, 0.f});
        // A 48 square centred in the 64 high row, which leaves 8 above, below and to the left.
        iconRect->SetSizeDelta({kRowHeight - 16.f, kRowHeight - 16.f});
        item->icon = Fill(*icon, 0xFFFFFF, 12.f);

        auto* text = GameObject::Create("DescriptionText", &row->GetTransform());
        auto* textRect = Stretched(*text);
        // Clear of the icon on the left, 16 from the right edge.
        constexpr float kLeft = kRowHeight + 8.f;
        constexpr float kRight = 16.f;
        // On a stretched rectangle the delta is added to the parent's size: 560 - (72 + 16) = 472.
        // Moving the centre right by (72 - 16) / 2 = 28 then makes the text span 72 to 544.
        textRect->SetSizeDelta({-(kLeft + kRight), 0.f});
        textRect->SetAnchoredPosition({(kLeft - kRight) / 2.f, 0.f});
        item->descriptionText = TemplateUi::Label(*text, 32.f, Rgb(0x1F2A44), engine::TextAnchor::MiddleLeft);
        // Rows stay hidden until they are used, so a level with fewer unlocks need not show blank
        // lines. The list keeps them in order from top to bottom.
        row->SetActive(false);
        popup.descriptionItems.emplace_back(item);
    }
}

void BuildOkButton(engine::Transform& panel, LevelUpPopUp& popup) {
    auto* ok = GameObject::Create(LevelUpPopUpNames::Ok, &panel);
    auto* rect = ok->AddComponent<engine::RectTransform>();
    // Tied to the panel's bottom edge, unlike the sections above, so its distance from that edge
    // survives a change of panel height.
    rect->SetAnchors({0.5f, 0.f}, {0.5f, 0.f});
    rect->SetPivot({0.5f, 0.f});
    rect->SetAnchoredPosition({0.f, kOkBottom});
    rect->SetSizeDelta(kOkSize);
    Fill(*ok, 0x2BA24C, 16.f);
    popup.okBtn = ok->AddComponent<engine::Button>();
    auto* caption = GameObject::Create("Caption", &ok->GetTransform());
    Stretched(*caption);
    Caption(*caption, "OK", 44.f, 0xFFFFFF);
}

}  // namespace

engine::GameObject* BuildLevelUpPopUp(engine::Transform* parent) {
    auto* root = GameObject::Create("LevelUpPopUp", parent);
    TemplateUi::PopupRoot(*root);
    auto* group = root->AddComponent<engine::CanvasGroup>();
    auto* popup = root->AddComponent<LevelUpPopUp>();
    // The level table is loaded while the template is built, so an engine must already be running.
    popup->levelDescription = LevelUpDescription::Load(engine::Engine::Current().Assets());
    auto* visual = root->AddComponent<LevelUpPopUpVisual>();
    // The visual points back at the popup, which is why the popup component is added before it.
    visual->popUp = popup;
    visual->canvasGroup = group;

    // Dims the store and takes every tap that misses the panel.
    auto* backdrop = GameObject::Create("Backdrop", &root->GetTransform());
    Stretched(*backdrop);
    backdrop->AddComponent<engine::Image>()->SetColor(Rgb(0x000000, 0.6f));

    auto* shadow = GameObject::Create("Shadow", &root->GetTransform());
    auto* shadowRect = shadow->AddComponent<engine::RectTransform>();
    shadowRect->SetAnchoredPosition({0.f, -8.f});
    // The shadow is 8 larger than the panel in both directions and 8 lower, so it shows 4 at each
    // side and 12 below, and nothing above.
    shadowRect->SetSizeDelta(kPanelSize + glm::vec2(8.f));
    Fill(*shadow, 0x1B2333, 28.f, 0.25f);

    // The backdrop and shadow are siblings of this container, not children, so moving or scaling
    // it leaves them as they are.
    auto* container = GameObject::Create(LevelUpPopUpNames::Container, &root->GetTransform());
    auto* containerRect = container->AddComponent<engine::RectTransform>();
    containerRect->SetSizeDelta(kPanelSize);
    Fill(*container, 0xFFFFFF, 24.f);
    visual->popupContainer = containerRect;

    engine::Transform& panel = container->GetTransform();
    BuildHeader(panel);
    BuildBadge(panel, *popup, *visual);
    BuildExpBar(panel, *visual);
    BuildDescriptions(panel, *popup);
    BuildOkButton(panel, *popup);
    return root;
}
