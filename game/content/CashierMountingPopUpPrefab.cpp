/*
 * Builds the object tree of the counter overlay and wires its components together in one call. The
 * root gets its canvas group, popup and visual first, because the two helpers then hang their
 * children under it and store them in the popup's and the visual's fields. The caller gets the
 * finished root back.
 */
#include "game/content/CashierMountingPopUpPrefab.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/TemplateUi.h"
#include "game/ui/checkout/CashierMountingPopUp.h"
#include "game/ui/checkout/CashierMountingPopUpVisual.h"

namespace {

using engine::GameObject;
using TemplateUi::Rgb;

constexpr glm::vec2 kLeaveSize{300.f, 96.f};
constexpr glm::vec2 kHintSize{560.f, 88.f};

// The popup's field takes the button itself and the visual's field takes the holder. Because the
// button is stretched over the holder, moving the holder carries the button along without touching
// the button's own rect.
void BuildLeaveButton(GameObject& root, CashierMountingPopUp& popup, CashierMountingPopUpVisual& visual) {
    // The button slides in from the right inside this holder.
    auto* holder = GameObject::Create("LeaveCounterBtnParent", &root.GetTransform());
    TemplateUi::Rect(*holder, {1.f, 0.5f}, {1.f, 0.5f}, {-32.f, -120.f}, kLeaveSize);
    visual.leaveCounterBtnParent = engine::Ref<engine::Transform>::Of(holder, &holder->GetTransform());
    engine::Button* leave = TemplateUi::CaptionButton(holder->GetTransform(), "LeaveCounterBtn",
                                                      "Leave counter", Rgb(0xE7ECF5), Rgb(0x1F2A44));
    TemplateUi::Stretched(leave->GetGameObject());
    popup.leaveCounterBtn = leave;
}

void BuildPickUpHand(GameObject& root, CashierMountingPopUp& popup) {
    auto* hand = GameObject::Create("PickUpHand", &root.GetTransform());
    TemplateUi::Rect(*hand, {0.5f, 1.f}, {0.5f, 1.f}, {0.f, -160.f}, kHintSize);
    engine::Image* plate = TemplateUi::Fill(*hand, 0x1F2A44, 24.f, 0.85f);
    // The hint asks the player to tap goods that may lie behind it, so the plate must not catch
    // the pointer itself.
    plate->SetRaycastTarget(false);
    auto* caption = GameObject::Create("Caption", &hand->GetTransform());
    TemplateUi::Stretched(*caption);
    TemplateUi::FillText(*caption, "Tap the goods to scan them", 36.f, Rgb(0xFFFFFF));
    popup.pickUpHand = hand;
}

}  // namespace

engine::GameObject* BuildCashierMountingPopUp(engine::Transform* parent) {
    auto* root = GameObject::Create("CashierMountingPopUp", parent);
    TemplateUi::PopupRoot(*root);
    auto* group = root->AddComponent<engine::CanvasGroup>();
    auto* popup = root->AddComponent<CashierMountingPopUp>();
    auto* visual = root->AddComponent<CashierMountingPopUpVisual>();
    visual->canvasGroup = group;
    BuildLeaveButton(*root, *popup, *visual);
    BuildPickUpHand(*root, *popup);
    return root;
}
