#include "game/content/PaymentPopUpPrefabs.h"

#include <string>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/TemplateUi.h"
#include "game/data/GameConst.h"
#include "game/ui/payment/ATMPaymentPopUp.h"
#include "game/ui/payment/CashPaymentPopUp.h"
#include "game/ui/payment/PaymentPopUpVisual.h"

namespace {

using engine::GameObject;
using TemplateUi::Fill;
using TemplateUi::Rect;
using TemplateUi::Rgb;

// Reference pixels; the pad rests right of centre so the counter stays in sight on its left.
constexpr glm::vec2 kPadRest{300.f, -20.f};
constexpr glm::vec2 kPad{900.f, 760.f};
constexpr float kHeader = 112.f;
constexpr glm::vec2 kKey{200.f, 112.f};
constexpr float kGap = 16.f;
constexpr glm::vec2 kDockKey{136.f, 136.f};
constexpr float kBottomY = -kPad.y / 2.f + 24.f + kKey.y / 2.f;

engine::Text* TextAt(GameObject& parent, const char* name, const glm::vec2& position, const glm::vec2& size,
                     float fontSize, unsigned colour, bool bold) {
    auto* object = GameObject::Create(name, &parent.GetTransform());
    Rect(*object, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    engine::Text* text = TemplateUi::Label(*object, fontSize, Rgb(colour));
    text->SetBold(bold);
    return text;
}

engine::Button* Key(GameObject& parent, const std::string& name, const glm::vec2& position,
                    const glm::vec2& size, unsigned colour, float radius = 16.f) {
    auto* object = GameObject::Create(name, &parent.GetTransform());
    Rect(*object, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    auto* button = object->AddComponent<engine::Button>();
    button->SetTargetGraphic(Fill(*object, colour, radius));
    return button;
}

engine::Button* CaptionKey(GameObject& parent, const std::string& name, const std::string& caption,
                           const glm::vec2& position, const glm::vec2& size, unsigned colour,
                           unsigned textColour, float fontSize = 44.f) {
    engine::Button* button = Key(parent, name, position, size, colour);
    TextAt(button->GetGameObject(), "Caption", {0.f, 0.f}, size, fontSize, textColour, true)
        ->SetText(caption);
    return button;
}

struct Pad {
    GameObject* root;
    GameObject* panel;
    GameObject* dock;
    PaymentPopUpVisual* visual;
};

// The dim, the docked column (behind the pad, so it tucks under it) and the pad with its title.
Pad BuildPad(engine::Transform* parent, const char* name, const char* title) {
    auto* root = GameObject::Create(name, parent);
    TemplateUi::PopupRoot(*root);
    auto* visual = root->AddComponent<PaymentPopUpVisual>();

    auto* dim = GameObject::Create("Bg", &root->GetTransform());
    TemplateUi::Stretched(*dim);
    Fill(*dim, 0x000000, 0.f, 0.25f)->SetRaycastTarget(false);

    auto* dock = GameObject::Create("DockingRightBtns", &root->GetTransform());
    const glm::vec2 dockSize{kDockKey.x + 2.f * kGap, 2.f * kDockKey.y + 3.f * kGap};
    visual->anchoredDockingRightPos = {kPadRest.x + kPad.x / 2.f + dockSize.x / 2.f - 8.f,
                                       kPadRest.y - 120.f};
    visual->anchoredDockingRightDeltaX = -(dockSize.x + 8.f);
    visual->dockingRightBtns =
        Rect(*dock, {0.5f, 0.5f}, {0.5f, 0.5f}, visual->TuckedDockingRightPos(), dockSize);
    Fill(*dock, 0xD9DEE8, 24.f);

    auto* panel = GameObject::Create("Pad", &root->GetTransform());
    visual->anchoredPosition = kPadRest;
    visual->padRect = Rect(*panel, {0.5f, 0.5f}, {0.5f, 0.5f}, kPadRest, kPad);
    Fill(*panel, 0xFFFFFF, 24.f);
    auto* header = GameObject::Create("Header", &panel->GetTransform());
    Rect(*header, {0.5f, 1.f}, {0.5f, 1.f}, {0.f, 0.f}, {kPad.x, kHeader});
    Fill(*header, 0x2F6FDB, 24.f);
    TextAt(*header, "Title", {0.f, 0.f}, {kPad.x - 96.f, kHeader}, 56.f, 0xFFFFFF, true)->SetText(title);
    return {root, panel, dock, visual};
}

engine::Button* DockKey(GameObject& dock, const char* name, const char* caption, int slot, unsigned colour,
                        unsigned textColour) {
    const float y = (slot == 0 ? 1.f : -1.f) * (kDockKey.y + kGap) / 2.f;
    return CaptionKey(dock, name, caption, {0.f, y}, kDockKey, colour, textColour, 28.f);
}

// The automatic payment on the left of the bottom row, with its two price markers.
struct AutoPaid {
    engine::Button* button;
    engine::Text* costText;
    GameObject* energyMarker;
    GameObject* adsMarker;
};

AutoPaid BuildAutoPaid(GameObject& panel, float width) {
    const glm::vec2 size{width, kKey.y};
    engine::Button* button =
        Key(panel, "AutoPaidBtn", {-kPad.x / 2.f + 24.f + width / 2.f, kBottomY}, size, 0x8E44EC);
    GameObject& object = button->GetGameObject();
    TextAt(object, "Caption", {-50.f, 0.f}, {width - 140.f, kKey.y}, 36.f, 0xFFFFFF, true)
        ->SetText("Auto pay");
    auto* energy = GameObject::Create("EnergyCost", &object.GetTransform());
    Rect(*energy, {0.5f, 0.5f}, {0.5f, 0.5f}, {width / 2.f - 70.f, 0.f}, {120.f, 72.f});
    Fill(*energy, 0xF5B400, 12.f)->SetRaycastTarget(false);
    engine::Text* cost = TextAt(*energy, "Cost", {0.f, 0.f}, {120.f, 72.f}, 36.f, 0xFFFFFF, true);
    cost->SetSpriteSet({"currency", {"energy"}});
    cost->SetText(std::to_string(GameConst::AutoPaidEnergyCost) + " <sprite=0>");
    auto* ads = GameObject::Create("AdsCost", &object.GetTransform());
    Rect(*ads, {0.5f, 0.5f}, {0.5f, 0.5f}, {width / 2.f - 70.f, 0.f}, {120.f, 72.f});
    Fill(*ads, 0xFFFFFF, 12.f)->SetRaycastTarget(false);
    TextAt(*ads, "Ad", {0.f, 0.f}, {120.f, 72.f}, 28.f, 0x8E44EC, true)->SetText("AD >");
    return {button, cost, energy, ads};
}

}  // namespace

namespace PaymentPopUpPrefabs {

GameObject* BuildCashPaymentPopUp(engine::Transform* parent) {
    Pad pad = BuildPad(parent, "CashPaymentPopUp", "Give the change");
    auto* screen = pad.root->AddComponent<CashPaymentPopUp>();
    screen->paymentPopUpVisual = pad.visual;

    constexpr int kColumns = 4;
    const float gridTop = kPad.y / 2.f - kHeader - 56.f - kKey.y / 2.f;
    for (std::size_t i = 0; i < kDenominations.size(); ++i) {
        const int cents = kDenominations[i];
        const int column = static_cast<int>(i) % kColumns;
        const int row = static_cast<int>(i) / kColumns;
        const glm::vec2 position{(static_cast<float>(column) - 1.5f) * (kKey.x + kGap),
                                 gridTop - static_cast<float>(row) * (kKey.y + kGap)};
        const bool coin = cents < 100;
        // Coins round and golden, bills green notes.
        engine::Button* button =
            Key(*pad.panel, "Cash" + std::to_string(cents), position, coin ? glm::vec2{kKey.y, kKey.y} : kKey,
                coin ? 0xE2B13C : 0x2BA24C, coin ? kKey.y / 2.f : 16.f);
        engine::Text* label =
            TextAt(button->GetGameObject(), "Amount", {0.f, 0.f}, kKey, coin ? 36.f : 44.f, 0xFFFFFF, true);
        screen->cashBtns.push_back({cents, button, label});
    }

    const AutoPaid autoPaid = BuildAutoPaid(*pad.panel, 420.f);
    screen->payWithEnergyBtn = autoPaid.button;
    screen->payWithEnergyCostText = autoPaid.costText;
    screen->payWithEnergyCostGO = autoPaid.energyMarker;
    screen->payWithAdsGO = autoPaid.adsMarker;
    screen->oKBtn = CaptionKey(*pad.panel, "OkBtn", "OK", {kPad.x / 2.f - 24.f - 190.f, kBottomY},
                               {380.f, kKey.y}, 0x2BA24C, 0xFFFFFF, 56.f);

    screen->undoBtn = DockKey(*pad.dock, "UndoBtn", "Undo", 0, 0xE7ECF5, 0x1F2A44);
    screen->clearAllBtn = DockKey(*pad.dock, "ClearAllBtn", "Clear", 1, 0xE04848, 0xFFFFFF);
    return pad.root;
}

GameObject* BuildATMPaymentPopUp(engine::Transform* parent) {
    Pad pad = BuildPad(parent, "ATMPaymentPopUp", "Card payment");
    auto* screen = pad.root->AddComponent<ATMPaymentPopUp>();
    screen->paymentPopUpVisual = pad.visual;

    // The display, then the keys 1-9, the point, 0 and confirm in rows of three.
    constexpr glm::vec2 kDisplay{3.f * kKey.x + 2.f * kGap + 180.f, 88.f};
    const float displayY = kPad.y / 2.f - kHeader - 24.f - kDisplay.y / 2.f;
    auto* display = GameObject::Create("Display", &pad.panel->GetTransform());
    Rect(*display, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, displayY}, kDisplay);
    Fill(*display, 0x1F2A44, 12.f);
    screen->amountText =
        TextAt(*display, "Amount", {0.f, 0.f}, kDisplay - glm::vec2(48.f, 0.f), 56.f, 0x7CF29A, true);
    screen->amountText->SetAlignment(engine::TextAnchor::MiddleRight);
    screen->amountText->SetText("0");

    constexpr glm::vec2 kPadKey{kKey.x + 60.f, 80.f};
    const float keysTop = displayY - kDisplay.y / 2.f - 20.f - kPadKey.y / 2.f;
    const auto at = [&](int column, int row) {
        return glm::vec2{static_cast<float>(column - 1) * (kPadKey.x + kGap),
                         keysTop - static_cast<float>(row) * (kPadKey.y + kGap)};
    };
    for (int digit = 1; digit <= 9; ++digit) {
        screen->numberBtns[static_cast<std::size_t>(digit)] =
            CaptionKey(*pad.panel, "Num" + std::to_string(digit), std::to_string(digit),
                       at((digit - 1) % 3, (digit - 1) / 3), kPadKey, 0xE7ECF5, 0x1F2A44, 56.f);
    }
    screen->dotBtn = CaptionKey(*pad.panel, "DotBtn", ".", at(0, 3), kPadKey, 0xE7ECF5, 0x1F2A44, 56.f);
    screen->numberBtns[0] = CaptionKey(*pad.panel, "Num0", "0", at(1, 3), kPadKey, 0xE7ECF5, 0x1F2A44, 56.f);
    screen->confirmBtn =
        CaptionKey(*pad.panel, "ConfirmBtn", "OK", at(2, 3), kPadKey, 0x2BA24C, 0xFFFFFF, 56.f);

    const AutoPaid autoPaid = BuildAutoPaid(*pad.panel, kPad.x - 48.f);
    screen->autoPaidBtn = autoPaid.button;
    screen->payWithEnergyCostText = autoPaid.costText;
    screen->payWithEnergyCostGO = autoPaid.energyMarker;
    screen->payWithAdsGO = autoPaid.adsMarker;

    screen->deleteOneBtn = DockKey(*pad.dock, "DeleteOneBtn", "Delete", 0, 0xE7ECF5, 0x1F2A44);
    screen->clearBtn = DockKey(*pad.dock, "ClearBtn", "Clear", 1, 0xE04848, 0xFFFFFF);
    return pad.root;
}

}  // namespace PaymentPopUpPrefabs
