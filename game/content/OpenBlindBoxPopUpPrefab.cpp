#include "game/content/OpenBlindBoxPopUpPrefab.h"

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/content/TemplateUi.h"
#include "game/data/tables/Database.h"
#include "game/data/tables/Item.h"
#include "game/framework/uimanager/Layer.h"
#include "game/ui/openblindbox/BlindBoxGraphicPose.h"
#include "game/ui/openblindbox/OpenBlindBoxPopUp.h"
#include "game/ui/popups/SimpleScalePopUpVisual.h"

namespace {

using engine::GameObject;
using TemplateUi::Fill;
using TemplateUi::Rgb;
using TemplateUi::Stretched;
namespace names = OpenBlindBoxPopUpNames;

constexpr glm::vec2 kPanel{1280.f, 900.f};
constexpr float kHeader = 112.f;
constexpr float kTopIcon = 88.f;
constexpr glm::vec2 kBox{340.f, 300.f};
constexpr glm::vec2 kButton{280.f, 104.f};

engine::RectTransform* Rect(GameObject& object, const glm::vec2& anchor, const glm::vec2& position,
                            const glm::vec2& size, const glm::vec2& pivot = {0.5f, 0.5f}) {
    return TemplateUi::Rect(object, anchor, pivot, position, size);
}

engine::Text* Label(engine::Transform& parent, const std::string& text, float size, unsigned colour,
                    bool bold = false) {
    auto* object = GameObject::Create("Label", &parent);
    Stretched(*object);
    auto* label = object->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetBold(bold);
    label->SetColor(Rgb(colour));
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetRaycastTarget(false);
    return label;
}

engine::Button* MakeButton(engine::Transform& parent, const char* name, const glm::vec2& anchor,
                           const glm::vec2& position, const glm::vec2& size, unsigned colour,
                           const std::string& caption, unsigned captionColour = 0xFFFFFF) {
    auto* object = GameObject::Create(name, &parent);
    Rect(*object, anchor, position, size);
    auto* button = object->AddComponent<engine::Button>();
    button->SetTargetGraphic(Fill(*object, colour, 16.f));
    if (!caption.empty()) {
        Label(object->GetTransform(), caption, 36.f, captionColour, true);
    }
    return button;
}

// Each blind box of the goods table gets its skin from its own item row's textures.
std::shared_ptr<BlindBoxSkinSO> SkinsFromItems() {
    auto skins = std::make_shared<BlindBoxSkinSO>();
    if (const Item* items = Database::Get<Item>()) {
        for (const ItemData& row : items->Collection) {
            if (row.Type == ItemType::BlindBox) {
                skins->allSkinInfos.push_back(
                    {row.FaceTexture,
                     {{"Body", "box_body", row.BodyTexture}, {"Face", "box_face", row.FaceTexture}}});
            }
        }
    }
    return skins;
}

engine::GameObject* BuildGraphic(OpenBlindBoxPopUp& screen, engine::Transform& panel) {
    auto* graphic = GameObject::Create(names::Graphic, &panel);
    Rect(*graphic, {0.5f, 0.5f}, {0.f, 20.f}, kBox);
    auto* skeleton = graphic->AddComponent<engine::SkeletonAnimation>();
    skeleton->AddAnimation("appear", names::AppearSeconds);
    skeleton->AddAnimation("idle_close", names::IdleSeconds);
    skeleton->AddAnimation("loop_tap", names::TapSeconds);
    skeleton->AddAnimation("open", names::OpenSeconds);
    screen.skeletonGraphic = skeleton;

    auto* body = GameObject::Create("Body", &graphic->GetTransform());
    Rect(*body, {0.5f, 0.f}, {0.f, 0.f}, {kBox.x, kBox.y * 0.72f}, {0.5f, 0.f});
    auto* bodyImage = Fill(*body, 0xFFFFFF, 24.f);
    bodyImage->SetSprite("solid:7A5CF0");
    bodyImage->SetRaycastTarget(false);
    auto* face = GameObject::Create("Face", &body->GetTransform());
    Rect(*face, {0.5f, 0.5f}, {0.f, 0.f}, {150.f, 150.f});
    auto* faceImage = Fill(*face, 0xFFFFFF, 12.f);
    faceImage->SetRaycastTarget(false);
    auto* lid = GameObject::Create("Lid", &graphic->GetTransform());
    Rect(*lid, {0.5f, 1.f}, {0.f, 0.f}, {kBox.x + 32.f, kBox.y * 0.26f}, {0.5f, 1.f});
    Fill(*lid, 0xF5B400, 16.f)->SetRaycastTarget(false);
    auto* ribbon = GameObject::Create("Ribbon", &lid->GetTransform());
    Rect(*ribbon, {0.5f, 0.5f}, {0.f, 0.f}, {48.f, kBox.y * 0.26f});
    Fill(*ribbon, 0xE04848)->SetRaycastTarget(false);

    auto* pose = graphic->AddComponent<BlindBoxGraphicPose>();
    pose->skeleton = skeleton;
    pose->lid = lid->GetComponent<engine::RectTransform>();

    auto* skin = graphic->AddComponent<ChangeBlindBoxSkinSprite>();
    skin->skeletonGraphic = skeleton;
    skin->skinInfoSO = SkinsFromItems();
    skin->templateAttachments = {{"Body", {"box_body"}}, {"Face", {"box_face"}}};
    skin->slots = {{"Body", bodyImage}, {"Face", faceImage}};
    screen.blindBoxSpriteSelector = skin;
    return graphic;
}

void BuildTapGauge(OpenBlindBoxPopUp& screen, engine::Transform& panel) {
    auto* area = GameObject::Create(names::TapArea, &panel);
    Stretched(*area);
    auto* gauge = area->AddComponent<BlindBoxTapToIncreaseBtn>();
    auto* button = area->AddComponent<engine::Button>();
    button->SetTargetGraphic(Fill(*area, 0x000000, 0.f, 0.01f));
    gauge->tapButton = button;
    gauge->skeletonGraphic = screen.skeletonGraphic;

    auto* hint = GameObject::Create("Hint", &area->GetTransform());
    Rect(*hint, {0.5f, 0.f}, {0.f, 290.f}, {600.f, 56.f});
    Label(hint->GetTransform(), "Tap to open!", 36.f, 0x5B6782, true);

    auto* bar = GameObject::Create("Gauge", &area->GetTransform());
    Rect(*bar, {0.5f, 0.f}, {0.f, 240.f}, {600.f, 32.f});
    Fill(*bar, 0xE7ECF5, 16.f)->SetRaycastTarget(false);
    auto* fill = GameObject::Create("Fill", &bar->GetTransform());
    auto* fillRect = Stretched(*fill);
    Fill(*fill, 0x2BA24C, 16.f)->SetRaycastTarget(false);
    auto* slider = bar->AddComponent<engine::Slider>();
    slider->SetFillRect(fillRect);
    slider->SetInteractable(false);
    gauge->visualSlider = slider;
    screen.fullScreenTapBtn = gauge;
}

void BuildTopIcons(OpenBlindBoxPopUp& screen, engine::Transform& panel) {
    constexpr float kPitch = kTopIcon + 24.f;
    for (int i = 0; i < names::Rows; ++i) {
        auto* slot = GameObject::Create("TopMaskIcon" + std::to_string(i), &panel);
        Rect(*slot, {0.5f, 1.f}, {(i - (names::Rows - 1) / 2.f) * kPitch, -kHeader - 24.f - kTopIcon / 2.f},
             {kTopIcon, kTopIcon});
        auto* glow = GameObject::Create("Effect", &slot->GetTransform());
        Rect(*glow, {0.5f, 0.5f}, {0.f, 0.f}, {kTopIcon + 24.f, kTopIcon + 24.f});
        auto* glowImage = Fill(*glow, 0xF5B400, (kTopIcon + 24.f) / 2.f, 0.9f);
        glowImage->SetRaycastTarget(false);
        auto* frame = Fill(*slot, 0xE7ECF5, 12.f);
        frame->SetRaycastTarget(false);
        auto* iconObject = GameObject::Create("Icon", &slot->GetTransform());
        Rect(*iconObject, {0.5f, 0.5f}, {0.f, 0.f}, {kTopIcon - 12.f, kTopIcon - 12.f});
        auto* icon = Fill(*iconObject, 0xFFFFFF, 8.f);
        icon->SetRaycastTarget(false);
        auto* top = slot->AddComponent<BlindBoxTopMaskIcon>();
        top->maskIcon = icon;
        top->effect = glowImage;
        screen.topMaskIcons.emplace_back(top);
    }
}

void BuildReveal(OpenBlindBoxPopUp& screen, engine::Transform& panel) {
    auto* opened = GameObject::Create("OpenedCanvas", &panel);
    Stretched(*opened);
    screen.openedCanvas = opened->AddComponent<engine::Canvas>();
    screen.openedCanvasGroup = opened->AddComponent<engine::CanvasGroup>();
    screen.openedCanvasGroup->SetBlocksRaycasts(false);
    auto* shine = GameObject::Create("Shine", &opened->GetTransform());
    Rect(*shine, {0.5f, 0.5f}, {0.f, 20.f}, {420.f, 420.f});
    Fill(*shine, 0xF5B400, 210.f, 0.35f);
    auto* iconObject = GameObject::Create("OpenIcon", &opened->GetTransform());
    Rect(*iconObject, {0.5f, 0.5f}, {0.f, 20.f}, {300.f, 300.f});
    screen.openIcon = Fill(*iconObject, 0xFFFFFF, 24.f);
}

void BuildSummary(OpenBlindBoxPopUp& screen, engine::Transform& panel) {
    auto* object = GameObject::Create(names::Summary, &panel);
    Rect(*object, {0.5f, 0.5f}, {0.f, -40.f}, {1120.f, 560.f});
    auto* summary = object->AddComponent<BlindBoxSummaryContainer>();
    summary->positiveColor = Rgb(0x2BA24C);
    summary->negativeColor = Rgb(0xE04848);
    constexpr glm::vec2 kRow{540.f, 104.f};
    for (int i = 0; i < names::Rows; ++i) {
        auto* row = GameObject::Create("OpenedItem" + std::to_string(i), &object->GetTransform());
        const float x = i < names::Rows / 2 ? -280.f : 280.f;
        const float y = 210.f - static_cast<float>(i % (names::Rows / 2)) * (kRow.y + 16.f);
        Rect(*row, {0.5f, 0.5f}, {x, y}, kRow);
        auto* item = row->AddComponent<BlindBoxOpenedItem>();
        auto* container = GameObject::Create("Container", &row->GetTransform());
        item->container = Stretched(*container);
        item->containerCanvasGroup = container->AddComponent<engine::CanvasGroup>();
        Fill(*container, 0xF4F6FA, 12.f);
        auto* icon = GameObject::Create("Icon", &container->GetTransform());
        Rect(*icon, {0.f, 0.5f}, {16.f, 0.f}, {80.f, 80.f}, {0.f, 0.5f});
        item->iconImg = Fill(*icon, 0xFFFFFF, 8.f);
        auto* name = GameObject::Create("Name", &container->GetTransform());
        Rect(*name, {0.f, 0.5f}, {112.f, 0.f}, {330.f, 80.f}, {0.f, 0.5f});
        auto* nameText = name->AddComponent<engine::Text>();
        nameText->SetFontSize(28.f);
        nameText->SetColor(Rgb(0x1F2A44));
        nameText->SetAlignment(engine::TextAnchor::MiddleLeft);
        item->nameText = nameText;
        auto* profit = GameObject::Create("Profit", &container->GetTransform());
        Rect(*profit, {1.f, 0.5f}, {-16.f, 0.f}, {64.f, 64.f}, {1.f, 0.5f});
        item->profitImg = Fill(*profit, 0xFFFFFF, 32.f);
        item->positiveIcon = "label:+:2BA24C";
        item->negativeIcon = "label:-:E04848";
        summary->openedItems.emplace_back(item);
    }
    auto* total = GameObject::Create("Total", &object->GetTransform());
    Rect(*total, {0.5f, 0.f}, {0.f, 8.f}, {1000.f, 64.f}, {0.5f, 0.f});
    auto* totalText = total->AddComponent<engine::Text>();
    totalText->SetFontSize(44.f);
    totalText->SetBold(true);
    totalText->SetColor(Rgb(0x1F2A44));
    totalText->SetAlignment(engine::TextAnchor::MiddleCenter);
    totalText->SetSpriteSet({"profit", {"label:+:2BA24C", "label:-:E04848"}});
    summary->totalText = totalText;
    screen.summary = summary;
}

void BuildButtons(OpenBlindBoxPopUp& screen, engine::Transform& panel) {
    screen.openBtn = MakeButton(panel, "OpenBtn", {0.5f, 0.f}, {0.f, 96.f}, kButton, 0x2BA24C, "");
    screen.openBtnText = Label(screen.openBtn->GetTransform(), "Open", 36.f, 0xFFFFFF, true);
    screen.skipBtn = MakeButton(panel, "SkipBtn", {0.5f, 0.f}, {kButton.x + 40.f, 96.f}, kButton, 0xE7ECF5,
                                "Skip", 0x1F2A44);
    screen.fastOpenBtn =
        MakeButton(panel, "FastOpenBtn", {0.5f, 0.f}, {-(kButton.x + 40.f), 96.f}, kButton, 0xE7ECF5, "");
    const auto icon = [&](const char* name, const char* caption, unsigned colour) {
        auto* object = GameObject::Create(name, &screen.fastOpenBtn->GetTransform());
        Stretched(*object);
        Label(object->GetTransform(), caption, 32.f, colour, true);
        return object;
    };
    screen.fastOpenEnableIcon = icon("FastOpenOn", "Fast: ON", 0x2BA24C);
    screen.fastOpenDisableIcon = icon("FastOpenOff", "Fast: OFF", 0x5B6782);
    screen.closeBtn =
        MakeButton(panel, "CloseBtn", {1.f, 1.f}, {-60.f, -kHeader / 2.f}, {72.f, 72.f}, 0xE04848, "X");
}

}  // namespace

engine::GameObject* BuildOpenBlindBoxPopUp(engine::Transform* parent) {
    auto* root = GameObject::Create(names::Root, parent);
    // The reveal canvas sorts above the screen's own while it overrides.
    TemplateUi::PopupRoot(*root)->orderRange = 2;
    auto* screen = root->AddComponent<OpenBlindBoxPopUp>();
    auto* visual = root->AddComponent<SimpleScalePopUpVisual>();
    visual->canvasGroup = root->AddComponent<engine::CanvasGroup>();

    auto* dim = GameObject::Create("Bg", &root->GetTransform());
    Stretched(*dim);
    visual->bg = Fill(*dim, 0x000000, 0.f, 0.6f);
    visual->bgAlpha = 0.6f;

    auto* panelObject = GameObject::Create("Panel", &root->GetTransform());
    visual->popupRect = Rect(*panelObject, {0.5f, 0.5f}, {0.f, 0.f}, kPanel);
    Fill(*panelObject, 0xFFFFFF, 24.f);
    engine::Transform& panel = panelObject->GetTransform();
    auto* header = GameObject::Create("Header", &panel);
    Rect(*header, {0.5f, 1.f}, {0.f, 0.f}, {kPanel.x, kHeader}, {0.5f, 1.f});
    Fill(*header, 0x2F6FDB, 24.f);
    Label(header->GetTransform(), "Blind Box", 56.f, 0xFFFFFF, true);

    BuildTopIcons(*screen, panel);
    BuildGraphic(*screen, panel);
    BuildTapGauge(*screen, panel);
    BuildReveal(*screen, panel);
    BuildSummary(*screen, panel);
    BuildButtons(*screen, panel);
    return root;
}
