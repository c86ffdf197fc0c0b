/*
 * Builds the panel as a tree under its own screen canvas and hands the queue control the parts it
 * needs as they are created. The control sits on the canvas root and not on the panel, so the
 * panel can be hidden without switching the control off. The panel's children are placed by fixed
 * offsets from its edges, which have to be checked together when its size changes.
 */
#include "game/content/ShippingOrderPanelPrefab.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/TemplateUi.h"
#include "game/ui/shipping/ShippingOrderControl.h"
#include "game/world/delivery/SpawnPositions.h"

namespace {

using engine::GameObject;
using TemplateUi::Fill;
using TemplateUi::Rect;
using TemplateUi::Rgb;

constexpr glm::vec2 kPanel{420.f, 300.f};

// Anchored to the parent's top centre with its own pivot in the middle, so a position of {0, -40}
// puts the text's centre 40 below the top edge.
engine::Text* TextAt(GameObject& parent, const char* name, const glm::vec2& position, const glm::vec2& size,
                     float fontSize, unsigned colour) {
    auto* object = GameObject::Create(name, &parent.GetTransform());
    Rect(*object, {0.5f, 1.f}, {0.5f, 0.5f}, position, size);
    engine::Text* text = TemplateUi::Label(*object, fontSize, Rgb(colour));
    text->SetBold(true);
    return text;
}

// The delivery bay's drop points, as the store's markers lay them out.
}  // namespace

ShippingOrderControl* BuildShippingOrderPanel(engine::Transform* parent, SpawnPositions* deliveryArea) {
    engine::Canvas* canvas = TemplateUi::ScreenCanvas(ShippingOrderPanelNames::Root, parent, 2);
    GameObject& root = canvas->GetGameObject();
    TemplateUi::Stretched(root);
    auto* control = root.AddComponent<ShippingOrderControl>();
    auto costs = std::make_shared<EnergyShippingCostSO>();
    // Steps in ascending order: each further quarter of the first value adds 1 to the second, up
    // to 4 at 1.
    costs->shipCost = {{0.25f, 1}, {0.5f, 2}, {0.75f, 3}, {1.f, 4}};
    control->costInfoSO = std::move(costs);
    control->timeColor = Rgb(0xF5B400);
    control->spawnPositions = deliveryArea;

    auto* panel = GameObject::Create(ShippingOrderPanelNames::Panel, &root.GetTransform());
    // Left of the screen, beside the top bar's column of shop buttons (112 wide, 24 in), clear of them.
    Rect(*panel, {0.f, 0.5f}, {0.f, 0.5f}, {160.f, 120.f}, kPanel);
    Fill(*panel, 0xFFFFFF, 24.f, 0.95f);
    TextAt(*panel, "Title", {0.f, -40.f}, {kPanel.x - 48.f, 48.f}, 36.f, 0x2F6FDB)->SetText("Delivery");
    control->timeCountDownText =
        TextAt(*panel, "TimeLeft", {0.f, -96.f}, {kPanel.x - 48.f, 48.f}, 36.f, 0x1F2A44);

    auto* bills = GameObject::Create("LeftBills", &panel->GetTransform());
    // The centre is 12 in from the panel's top right corner, so the badge of 64 overhangs both
    // edges by 20.
    Rect(*bills, {1.f, 1.f}, {0.5f, 0.5f}, {-12.f, -12.f}, {64.f, 64.f});
    Fill(*bills, 0xE04848, 32.f);
    control->leftBills = bills;
    auto* billText = GameObject::Create("Count", &bills->GetTransform());
    TemplateUi::Stretched(*billText);
    control->leftBillText = TemplateUi::Label(*billText, 36.f, Rgb(0xFFFFFF));
    control->leftBillText->SetBold(true);

    engine::Button* energy = TemplateUi::CaptionButton(panel->GetTransform(), "EnergySpeedUpBtn", "",
                                                       Rgb(0x2BA24C), Rgb(0xFFFFFF));
    Rect(energy->GetGameObject(), {0.f, 0.f}, {0.f, 0.f}, {24.f, 24.f}, {176.f, 96.f});
    control->energySpeedUpBtn = energy;
    // Half the button's height of 96 below its top, which centres the cost on the button.
    control->energyCostText =
        TextAt(energy->GetGameObject(), "Cost", {0.f, -48.f}, {160.f, 96.f}, 44.f, 0xFFFFFF);
    control->energyCostText->SetSpriteSet({"currency", {"energy"}});

    engine::Button* ads = TemplateUi::CaptionButton(panel->GetTransform(), "AdsSpeedUpBtn", "Watch ad",
                                                    Rgb(0x8E44EC), Rgb(0xFFFFFF));
    // Mirrors the energy button: 24 + 176 from each side of the 420 wide panel leaves 20 between
    // the two.
    Rect(ads->GetGameObject(), {1.f, 0.f}, {1.f, 0.f}, {-24.f, 24.f}, {176.f, 96.f});
    control->adsSpeedUpBtn = ads;
    control->shippingOrderPanel = panel;
    return control;
}
