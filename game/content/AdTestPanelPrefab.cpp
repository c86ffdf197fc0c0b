#include "game/content/AdTestPanelPrefab.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/content/TemplateUi.h"
#include "game/live/ads/BannerCollapsibleTest.h"
#include "game/live/ads/BannerTest.h"
#include "game/live/ads/Element.h"
#include "game/live/ads/InterstitialClickable.h"
#include "game/live/ads/NativeInterstitialClickable.h"
#include "game/live/ads/RewardClickable.h"

namespace {

using engine::GameObject;
using TemplateUi::Rect;
using TemplateUi::Rgb;
using TemplateUi::Stretched;

// Reference pixels.
constexpr glm::vec2 kPanel{1120.f, 696.f};
constexpr float kHeader = 112.f;
constexpr float kRow = 104.f;
constexpr float kInset = 32.f;
constexpr float kLabelWidth = 280.f;
constexpr float kDropdownWidth = 480.f;
constexpr float kShowWidth = 240.f;
constexpr float kControl = 80.f;

GameObject* Child(GameObject& parent, const std::string& name) {
    return GameObject::Create(name, &parent.GetTransform());
}

// A row across the panel body, `index` rows below the header.
GameObject& Row(GameObject& panel, const std::string& name, int index) {
    GameObject* row = Child(panel, name);
    auto* rect = Rect(*row, {0.5f, 1.f}, {0.5f, 1.f}, {0.f, -(kHeader + kInset + kRow * index)},
                      {kPanel.x - 2.f * kInset, kRow});
    rect->SetAnchors({0.f, 1.f}, {1.f, 1.f});
    rect->SetSizeDelta({-2.f * kInset, kRow});
    return *row;
}

void RowLabel(GameObject& row, const std::string& caption, float x = 0.f, float width = kLabelWidth) {
    GameObject* label = Child(row, "Label");
    Rect(*label, {0.f, 0.5f}, {0.f, 0.5f}, {x, 0.f}, {width, kControl});
    engine::Text* text = TemplateUi::FillText(*label, caption, 36.f, Rgb(0x1F2A44));
    text->SetAlignment(engine::TextAnchor::MiddleLeft);
}

void DropdownControl(GameObject& row) {
    GameObject* object = Child(row, "Dropdown");
    Rect(*object, {0.f, 0.5f}, {0.f, 0.5f}, {kLabelWidth, 0.f}, {kDropdownWidth, kControl});
    auto* image = object->AddComponent<engine::Image>();
    image->SetColor(Rgb(0xE7ECF5));
    image->SetCornerRadius(16.f);
    auto* dropdown = object->AddComponent<engine::Dropdown>();

    GameObject* caption = Child(*object, "Caption");
    Rect(*caption, {0.f, 0.5f}, {0.f, 0.5f}, {24.f, 0.f}, {kDropdownWidth - 96.f, kControl});
    engine::Text* captionText = TemplateUi::FillText(*caption, "", 36.f, Rgb(0x1F2A44));
    captionText->SetAlignment(engine::TextAnchor::MiddleLeft);
    dropdown->SetCaptionText(captionText);
    GameObject* arrow = Child(*object, "Arrow");
    Rect(*arrow, {1.f, 0.5f}, {1.f, 0.5f}, {-16.f, 0.f}, {56.f, kControl});
    TemplateUi::FillText(*arrow, "v", 36.f, Rgb(0x5B6782))->SetBold(true);

    // The open list draws over the rows below it.
    GameObject* list = Child(*object, "Template");
    auto* listRect = Rect(*list, {0.5f, 0.f}, {0.5f, 1.f}, {0.f, -8.f}, {kDropdownWidth, kControl});
    listRect->SetAnchors({0.f, 0.f}, {1.f, 0.f});
    listRect->SetSizeDelta({0.f, kControl});
    auto* listCanvas = list->AddComponent<engine::Canvas>();
    listCanvas->SetOverrideSorting(true);
    listCanvas->SetSortingOrder(AdTestPanelPrefab::kSortingOrder + 1);
    list->AddComponent<engine::Image>()->SetColor(Rgb(0xD9DEE8));
    engine::Dropdown::ItemStyle style;
    style.height = kControl;
    style.fontSize = 36.f;
    style.background = Rgb(0xFFFFFF);
    style.selectedBackground = Rgb(0xE7ECF5);
    style.textColor = Rgb(0x1F2A44);
    dropdown->SetItemStyle(style);
    dropdown->SetTemplate(listRect);
}

void AdRow(GameObject& panel, const char* name, const std::string& caption, int index,
           std::unique_ptr<IClickable> clickable) {
    GameObject& row = Row(panel, name, index);
    RowLabel(row, caption);
    DropdownControl(row);
    engine::Button* show = TemplateUi::CaptionButton(row.GetTransform(), AdTestPanelNames::ShowButton, "Show",
                                                     Rgb(0x2BA24C), Rgb(0xFFFFFF));
    Rect(show->GetGameObject(), {1.f, 0.5f}, {1.f, 0.5f}, {0.f, 0.f}, {kShowWidth, kControl});
    row.AddComponent<Element>(std::move(clickable));
}

engine::Toggle* Switch(GameObject& row, const char* name, const std::string& caption, float x) {
    GameObject* object = Child(row, name);
    Rect(*object, {0.f, 0.5f}, {0.f, 0.5f}, {x, 0.f}, {64.f, 64.f});
    auto* box = object->AddComponent<engine::Image>();
    box->SetColor(Rgb(0xE7ECF5));
    box->SetCornerRadius(12.f);
    GameObject* check = Child(*object, "Check");
    Rect(*check, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {40.f, 40.f});
    auto* mark = check->AddComponent<engine::Image>();
    mark->SetColor(Rgb(0x2BA24C));
    mark->SetCornerRadius(8.f);
    mark->SetRaycastTarget(false);
    auto* toggle = object->AddComponent<engine::Toggle>();
    toggle->SetGraphic(mark);
    RowLabel(row, caption, x + 80.f, 300.f);
    return toggle;
}

void BannerRows(GameObject& panel, int index) {
    GameObject& banner = Row(panel, "BannerRow", index);
    auto* bannerTest = banner.AddComponent<BannerTest>(AdTestPanelNames::BannerKey);
    Switch(banner, AdTestPanelNames::BannerToggle, "Banner", 0.f)
        ->onValueChanged.AddListener([bannerTest](bool on) { bannerTest->Active(on); });

    GameObject& collapsible = Row(panel, "CollapsibleRow", index + 1);
    auto* collapsibleTest = collapsible.AddComponent<BannerCollapsibleTest>(AdTestPanelNames::CollapsibleKey);
    Switch(collapsible, AdTestPanelNames::CollapsibleToggle, "Collapsible banner", 0.f)
        ->onValueChanged.AddListener([collapsibleTest](bool on) { collapsibleTest->Active(on); });
    Switch(collapsible, AdTestPanelNames::ExpandedToggle, "Expanded", 480.f)
        ->onValueChanged.AddListener([collapsibleTest](bool on) { collapsibleTest->Expanded(on); });
}

}  // namespace

namespace AdTestPanelPrefab {

GameObject* Build(engine::Transform* parent) {
    engine::Canvas* canvas = TemplateUi::ScreenCanvas(AdTestPanelNames::Root, parent, kSortingOrder);
    GameObject& root = canvas->GetGameObject();

    GameObject* panel = Child(root, "Panel");
    Rect(*panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, kPanel);
    auto* panelImage = panel->AddComponent<engine::Image>();
    panelImage->SetColor(Rgb(0xFFFFFF));
    panelImage->SetCornerRadius(24.f);

    GameObject* header = Child(*panel, "Header");
    Rect(*header, {0.5f, 1.f}, {0.5f, 1.f}, {0.f, 0.f}, {kPanel.x, kHeader});
    auto* band = header->AddComponent<engine::Image>();
    band->SetColor(Rgb(0x2F6FDB));
    band->SetCornerRadius(24.f);
    GameObject* title = Child(*header, "Title");
    Stretched(*title);
    TemplateUi::FillText(*title, "Ad test panel", 56.f, Rgb(0xFFFFFF))->SetBold(true);
    engine::Button* close = TemplateUi::CaptionButton(header->GetTransform(), AdTestPanelNames::CloseButton,
                                                      "X", Rgb(0xE7ECF5), Rgb(0x1F2A44));
    Rect(close->GetGameObject(), {1.f, 0.5f}, {1.f, 0.5f}, {-20.f, 0.f}, {72.f, 72.f});
    close->onClick.AddListener([&root] { root.SetActive(false); });

    AdRow(*panel, AdTestPanelNames::RewardRow, "Reward", 0, std::make_unique<RewardClickable>());
    AdRow(*panel, AdTestPanelNames::IntersRow, "Interstitial", 1, std::make_unique<InterstitialClickable>());
    AdRow(*panel, AdTestPanelNames::NativeIntersRow, "Native inters", 2,
          std::make_unique<NativeInterstitialClickable>());
    BannerRows(*panel, 3);
    return &root;
}

}  // namespace AdTestPanelPrefab
