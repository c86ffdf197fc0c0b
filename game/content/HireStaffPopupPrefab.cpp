/*
 * Builds the cashier hiring dialog as a tree of objects under the given parent and hands the parts
 * that change at run time to one HiringStaffPopup on the root. TemplateUi::Dialog has to make the
 * frame first, because everything else hangs on the panel it returns. A HiringPriceSetter on that
 * panel belongs to the salary slider, and the screen keeps a pointer to it. Fixed captions are
 * written here, while the picture, name, salary and energy cost are left unset.
 */
#include "game/content/HireStaffPopupPrefab.h"

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/PriceTagPopUpPrefab.h"
#include "game/content/TemplateUi.h"
#include "game/ui/hiring/HiringPriceSetter.h"
#include "game/ui/hiring/HiringStaffPopup.h"
#include "game/ui/popups/SimpleScalePopUpVisual.h"
#include "game/ui/pricetag/PriceTagInfoSO.h"

namespace {

namespace names = HireStaffPopupNames;
using engine::GameObject;
using TemplateUi::Fill;
using TemplateUi::Rect;
using TemplateUi::Rgb;
using TemplateUi::TextAt;

// Reference pixels; y from the panel's centre.
constexpr glm::vec2 kPanel{1040.f, 760.f};
constexpr float kHeader = 112.f;
constexpr float kIcon = 160.f;
constexpr float kCandidateY = 150.f;
constexpr float kSliderY = -30.f;
constexpr float kRequirementY = -130.f;
constexpr glm::vec2 kRequirement{560.f, 72.f};
constexpr glm::vec2 kButton{400.f, 112.f};
// Measured up from the panel's bottom edge: -380 + 32 + 56 = -292. The buttons' top is then at
// -236, clear of the requirement pill, which ends at -166.
constexpr float kButtonY = -kPanel.y / 2.f + 32.f + kButton.y / 2.f;

engine::Button* BottomButton(GameObject& panel, const char* name, float x, unsigned colour,
                             const char* label) {
    auto* object = GameObject::Create(name, &panel.GetTransform());
    Rect(*object, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, kButtonY}, kButton);
    auto* button = object->AddComponent<engine::Button>();
    // The fill comes first because the button needs an existing image as its target graphic.
    button->SetTargetGraphic(Fill(*object, colour, 16.f));
    TextAt(*object, "Caption", {0.f, 0.f}, {kButton.x - 32.f, kButton.y}, 44.f, 0xFFFFFF, true)
        ->SetText(label);
    return button;
}

// A rounded pill under the slider that says what the salary's tier costs besides the cash.
GameObject* Requirement(GameObject& panel, const char* name, unsigned colour) {
    auto* object = GameObject::Create(name, &panel.GetTransform());
    Rect(*object, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, kRequirementY}, kRequirement);
    // A radius of half the height makes the ends full half circles. Raycasts are off, so the pill
    // takes no taps.
    Fill(*object, colour, kRequirement.y / 2.f)->SetRaycastTarget(false);
    return object;
}

}  // namespace

GameObject* BuildHireStaffPopup(engine::Transform* parent) {
    auto* root = GameObject::Create(names::Root, parent);
    const TemplateUi::DialogFrame frame =
        TemplateUi::Dialog(*root, kPanel, kHeader, "Hire a cashier", names::Panel, names::CloseBtn);
    GameObject* panel = frame.panel;
    auto* screen = root->AddComponent<HiringStaffPopup>();
    screen->closeBtn = frame.closeButton;

    // The candidate: picture, name, and the salary on the slider.
    auto* iconObject = GameObject::Create("StaffIcon", &panel->GetTransform());
    // The centre is the panel's left edge, a 48 margin and half the icon: -520 + 48 + 80 = -392.
    Rect(*iconObject, {0.5f, 0.5f}, {0.5f, 0.5f}, {-kPanel.x / 2.f + 48.f + kIcon / 2.f, kCandidateY},
         {kIcon, kIcon});
    auto* icon = iconObject->AddComponent<engine::Image>();
    icon->SetCornerRadius(12.f);
    icon->SetRaycastTarget(false);
    screen->StaffIcon = icon;
    // Starts 32 past the icon's right edge: -520 + 48 + 160 + 32 = -280, so the 400 wide name box
    // ends at 120.
    const float textLeft = -kPanel.x / 2.f + 48.f + kIcon + 32.f;
    constexpr float textWidth = 400.f;
    screen->staffName = TextAt(*panel, "Name", {textLeft + textWidth / 2.f, kCandidateY + 28.f},
                               {textWidth, 56.f}, 44.f, 0x1F2A44, true, engine::TextAnchor::MiddleLeft);
    TextAt(*panel, "Role", {textLeft + textWidth / 2.f, kCandidateY - 32.f}, {textWidth, 40.f}, 28.f,
           0x5B6782, false, engine::TextAnchor::MiddleLeft)
        ->SetText("Cashier candidate");
    // Half of the 260 wide box is 130, so the centre is 520 - 48 - 130 = 342 and the box spans 212
    // to 472, clear of the name.
    const float salaryX = kPanel.x / 2.f - 48.f - 130.f;
    TextAt(*panel, "SalaryCaption", {salaryX, kCandidateY + 36.f}, {260.f, 40.f}, 28.f, 0x5B6782, false,
           engine::TextAnchor::MiddleRight)
        ->SetText("Salary");
    screen->salaryText = TextAt(*panel, "Salary", {salaryX, kCandidateY - 20.f}, {260.f, 80.f}, 56.f,
                                0x2BA24C, true, engine::TextAnchor::MiddleRight);

    // The slider is built around this setter, so it must exist first. Loading its tiers needs a
    // running engine at build time.
    auto* setter = panel->AddComponent<HiringPriceSetter>();
    setter->priceTagInfoSO =
        PriceTagInfoSO::Load(engine::Engine::Current().Assets(), HiringStaffPopup::kHiringTiersAssetKey);
    PriceTagTemplate::Slider(*setter, *panel, kSliderY);
    screen->priceSetter = setter;

    // Both requirement pills occupy the same spot and neither is hidden here, so showing one means
    // hiding the other.
    GameObject* energy = Requirement(*panel, names::EnergyRequirement, 0xFFF4CC);
    TextAt(*energy, "Caption", {-96.f, 0.f}, {320.f, kRequirement.y}, 36.f, 0x1F2A44, false,
           engine::TextAnchor::MiddleRight)
        ->SetText("Energy cost");
    engine::Text* cost = TextAt(*energy, "Cost", {150.f, 0.f}, {140.f, kRequirement.y}, 36.f, 0x1F2A44, true,
                                engine::TextAnchor::MiddleLeft);
    cost->SetSpriteSet({"currency", {"energy"}});
    screen->energyCostText = cost;
    screen->energyRequirementObject = energy;
    GameObject* ads = Requirement(*panel, names::AdsRequirement, 0x8E44EC);
    TextAt(*ads, "Caption", {0.f, 0.f}, {kRequirement.x - 48.f, kRequirement.y}, 36.f, 0xFFFFFF, true)
        ->SetText("Watch an ad to hire");
    screen->adsRequirementObject = ads;

    // Half a button plus 16 gives 216 to either side of the centre, which leaves a 32 gap between
    // the two.
    constexpr float buttonX = kButton.x / 2.f + 16.f;
    screen->rejectBtn = BottomButton(*panel, names::RejectBtn, -buttonX, 0xE04848, "Reject");
    screen->hireBtn = BottomButton(*panel, names::HireBtn, buttonX, 0x2BA24C, "Hire");
    return root;
}
