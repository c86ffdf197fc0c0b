/*
 * Builds the action-button panel and the prompt holder from code. BuildControlPanel makes the
 * canvas and the panel, then runs AddButton for each row of a spec table, so a button's place,
 * colour, key and type are changed in the table. AddButton places a group, fills it with the
 * button and then adds what certain input types need. BuildInteractUI stands apart from this and
 * only creates the prompt holder.
 */
#include "game/content/ControlPanelPrefab.h"

#include <string>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/input/Key.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/TemplateUi.h"
#include "game/ui/controlpanel/ControlPanel.h"
#include "game/ui/controlpanel/InputComponent.h"
#include "game/ui/controlpanel/OnCarryBoxChangedResponsor.h"
#include "game/ui/controlpanel/OnOpenBoxChangeResponsor.h"

namespace {

using engine::GameObject;
using TemplateUi::Rgb;
using TemplateUi::Stretched;

// Reference pixels: 120 px round buttons on a 152 px pitch (32 between them), 48 from the edges.
constexpr float kButton = 120.f;
constexpr float kPitch = kButton + 32.f;
constexpr float kMargin = 48.f;
constexpr int kSortingOrder = 1;

// One row of the button table. The startsShown flag counts only for buttons without a carry
// responsor; for throw, drop and box state it is not read.
struct ButtonSpec {
    const char* group;
    const char* name;
    const char* caption;
    InputType type;
    // Column from the right edge and row from the bottom edge.
    int column;
    int row;
    unsigned colour;
    engine::Key key;
    bool startsShown;
};

// The primary actions sit nearest the thumb: hand and jump on the bottom row, the box actions
// above them, the box's own buttons to the left.
constexpr ButtonSpec kButtons[] = {
    {ControlPanelNames::JumpGroup, "JumpButton", "Jump", InputType::Jump, 0, 0, 0x2F6FDB, engine::Key::Space,
     true},
    {ControlPanelNames::HandGroup, "HandButton", "Hand", InputType::InteractiveHand, 1, 0, 0x2BA24C,
     engine::Key::E, true},
    {ControlPanelNames::ThrowGroup, "ThrowButton", "Throw", InputType::ThrowBox, 0, 1, 0xF0A020,
     engine::Key::None, false},
    {ControlPanelNames::DropGroup, "DropButton", "Drop", InputType::DropBox, 1, 1, 0x5B6782,
     engine::Key::None, false},
    {ControlPanelNames::BoxStateGroup, "BoxStateButton", "Open", InputType::BoxStateChanged, 2, 1, 0x7A5CF0,
     engine::Key::None, false},
    {ControlPanelNames::BlindBoxGroup, "BlindBoxButton", "Reveal", InputType::OpenBlindBox, 2, 0, 0x8E44EC,
     engine::Key::None, false},
};

// The group holds the place on the screen and the button fills it, so the button can be hidden
// while its group stays active.
void AddButton(engine::Transform& panel, const ButtonSpec& spec) {
    auto* group = GameObject::Create(spec.group, &panel);
    auto* groupRect = group->AddComponent<engine::RectTransform>();
    groupRect->SetAnchors({1.f, 0.f}, {1.f, 0.f});
    groupRect->SetPivot({0.5f, 0.5f});
    // The offset runs from the panel's bottom right corner to the button's centre. Column 2, row 1
    // gives x = -(48 + 60 + 304) = -412 and y = 48 + 60 + 152 = 260.
    groupRect->SetAnchoredPosition(
        {-(kMargin + kButton / 2.f + spec.column * kPitch), kMargin + kButton / 2.f + spec.row * kPitch});
    groupRect->SetSizeDelta({kButton, kButton});

    auto* button = GameObject::Create(spec.name, &group->GetTransform());
    Stretched(*button);
    auto* image = button->AddComponent<engine::Image>();
    image->SetColor(Rgb(spec.colour));
    // A radius of half the side turns the square into a circle.
    image->SetCornerRadius(kButton / 2.f);

    auto* caption = GameObject::Create("Caption", &button->GetTransform());
    Stretched(*caption);
    auto* text = caption->AddComponent<engine::Text>();
    text->SetText(spec.caption);
    text->SetFontSize(28.f);
    text->SetBold(true);
    text->SetColor(Rgb(0xFFFFFF));
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    // The caption covers the whole button, so it is kept out of hit tests and leaves the press to
    // the image below.
    text->SetRaycastTarget(false);

    auto* input = button->AddComponent<InputComponent>();
    input->type = spec.type;
    input->boundKey = spec.key;
    // A held hand keeps a pick-up alive while its prompt opens; a lifted one cancels it.
    input->holdable = spec.type == InputType::InteractiveHand;

    // The lid's sprites carry their own word and colour, so the table's caption is emptied and its
    // colour replaced by white, which leaves the sprite untinted. The word names what a press will
    // do: an open box shows SHUT and a closed one OPEN.
    if (spec.type == InputType::BoxStateChanged) {
        auto* lid = button->AddComponent<OnOpenBoxChangeResponsor>();
        lid->btnBoxStateImg = image;
        lid->openSprite = "label:SHUT:7A5CF0";
        lid->closedSprite = "label:OPEN:7A5CF0";
        image->SetSprite(lid->closedSprite);
        image->SetColor(Rgb(0xFFFFFF));
        text->SetText("");
    }
    // Throw, drop and the lid follow the carried box; the prompts show the rest themselves.
    if (spec.type == InputType::ThrowBox || spec.type == InputType::DropBox ||
        spec.type == InputType::BoxStateChanged) {
        button->AddComponent<OnCarryBoxChangedResponsor>(false, true);
    } else if (!spec.startsShown) {
        // With the present table only the blind box button gets here.
        button->SetActive(false);
    }
}

}  // namespace

ControlPanel* BuildControlPanel(engine::Transform* parent) {
    GameObject* canvasObject =
        &TemplateUi::ScreenCanvas(ControlPanelNames::Canvas, parent, kSortingOrder)->GetGameObject();

    auto* panelObject = GameObject::Create(ControlPanelNames::Panel, &canvasObject->GetTransform());
    Stretched(*panelObject);
    panelObject->AddComponent<engine::CanvasGroup>();
    auto* panel = panelObject->AddComponent<ControlPanel>();
    // Table order becomes the order of the groups under the panel.
    for (const ButtonSpec& spec : kButtons) {
        AddButton(panelObject->GetTransform(), spec);
    }
    return panel;
}

// The patterns are taken by value and moved on, so their search order is the caller's.
InteractUI* BuildInteractUI(engine::Transform* parent, std::vector<InteractUI::Pattern> patterns) {
    return GameObject::Create("InteractUI", parent)->AddComponent<InteractUI>(std::move(patterns));
}
