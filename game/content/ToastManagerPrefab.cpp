/*
 * Builds the toast canvas and fills in the fields of its ToastManager. The manager component is
 * added first, because the bubble's start position is read from it; the bubble, the coffee banner
 * and the attractors are then created as children of the same canvas and their pointers stored in
 * the manager. The bubble and the banner start inactive. The attractors collected in flyItems are
 * what the top bar later searches by type to set their targets, so this layer has to exist before
 * the bar if the two are to be linked.
 */
#include "game/content/ToastManagerPrefab.h"

#include <string>

#include <glm/glm.hpp>

#include "engine/anim/ParticleEffect.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/TemplateUi.h"
#include "game/ui/toast/CoffeeTimeToast.h"
#include "game/ui/toast/EffectFlyAttractor.h"
#include "game/ui/toast/ToastManager.h"

namespace {

using engine::GameObject;
using TemplateUi::Label;
using TemplateUi::Rect;
using TemplateUi::Rgb;
using TemplateUi::Stretched;

constexpr int kSortingOrder = 4000;
// Reference pixels.
constexpr glm::vec2 kBubbleSize{600.f, 120.f};
// Taken off on each side, which leaves the text 552 x 72 inside the 600 x 120 bubble.
constexpr float kBubbleInset = 24.f;
constexpr float kBannerHeight = 96.f;
// Measured from the top edge. The top bar's pills end at 24 + 88 = 112, so the banner begins 48
// below them.
constexpr float kBannerTop = 160.f;
constexpr glm::vec2 kCarSize{120.f, 64.f};
constexpr float kWheel = 28.f;

// Reads startPosX from the manager, so the component must be on its object before this runs.
void BuildBubble(ToastManager& manager, engine::Transform& canvas) {
    // Flush with the right edge at anchored x 0; at startPosX it is wholly off screen.
    auto* bubble = GameObject::Create(ToastManagerNames::Bubble, &canvas);
    manager.npcToastContainer =
        Rect(*bubble, {1.f, 0.75f}, {1.f, 0.5f}, {manager.startPosX, 0.f}, kBubbleSize);
    auto* background = bubble->AddComponent<engine::Image>();
    background->SetSprite(ToastManagerNames::NormalBg);
    manager.bg = background;
    // The three sprite names are stored beside the image, so its look can be switched by name; it
    // starts on the normal one set above.
    manager.normalBg = ToastManagerNames::NormalBg;
    manager.warningBg = ToastManagerNames::WarningBg;
    manager.errorBg = ToastManagerNames::ErrorBg;

    auto* textObject = GameObject::Create("ToastText", &bubble->GetTransform());
    auto* textRect = Stretched(*textObject);
    textRect->SetSizeDelta({-2.f * kBubbleInset, -2.f * kBubbleInset});
    manager.toastText = Label(*textObject, 36.f);
    // Hidden only once all its parts are wired; it has to be activated before a toast can be seen.
    bubble->SetActive(false);
}

CoffeeTimeToast* BuildCoffeeTime(engine::Transform& canvas) {
    auto* root = GameObject::Create(ToastManagerNames::CoffeeTime, &canvas);
    // Hung from the top centre by its own top edge, so the height can change without moving that
    // edge.
    Rect(*root, {0.5f, 1.f}, {0.5f, 1.f}, {0.f, -kBannerTop}, {CoffeeTimeToast::kMaskWidth, kBannerHeight});
    auto* coffee = root->AddComponent<CoffeeTimeToast>();

    auto* banner = GameObject::Create(ToastManagerNames::Banner, &root->GetTransform());
    // The banner is a child of its own so that it can be switched off while the root, which
    // carries CoffeeTimeToast, stays active.
    coffee->container = Stretched(*banner);

    // The mask grows from the left edge and reveals the banner's panel and text.
    auto* maskObject = GameObject::Create("Mask", &banner->GetTransform());
    // The width starts at 0, so nothing shows until it is widened. With the pivot on the left
    // edge, the growth goes to the right only.
    coffee->mask = Rect(*maskObject, {0.f, 0.5f}, {0.f, 0.5f}, {0.f, 0.f}, {0.f, kBannerHeight});
    // The mask's image gives the clipping shape but is not drawn itself.
    maskObject->AddComponent<engine::Mask>()->SetShowMaskGraphic(false);
    maskObject->AddComponent<engine::Image>();
    auto* panel = GameObject::Create("Panel", &maskObject->GetTransform());
    // The panel has the full width from the start and shares the mask's left edge, so a growing
    // mask uncovers it without squeezing the text.
    Rect(*panel, {0.f, 0.5f}, {0.f, 0.5f}, {0.f, 0.f}, {CoffeeTimeToast::kMaskWidth, kBannerHeight});
    panel->AddComponent<engine::Image>()->SetSprite("panel:7A5CF0");
    auto* textObject = GameObject::Create("CountDownText", &panel->GetTransform());
    Stretched(*textObject);
    coffee->countDownTimeText = Label(*textObject, 44.f);

    // A child of the banner and not of the mask, so the car is not clipped; created after the
    // mask, it is drawn over the panel.
    auto* car = GameObject::Create("CarDecor", &banner->GetTransform());
    coffee->carDecor = Rect(*car, {0.5f, 0.5f}, {0.5f, 0.5f}, {CoffeeTimeToast::kCarStartX, 0.f}, kCarSize);
    car->AddComponent<engine::Image>()->SetSprite("panel:E04848");
    // A quarter of the car's 120 either way puts the wheels at -30 and 30. They are centred on the
    // car's bottom edge, so half of each 28-pixel wheel hangs below it.
    const float wheelX[] = {-kCarSize.x / 4.f, kCarSize.x / 4.f};
    for (int i = 0; i < 2; ++i) {
        auto* wheel = GameObject::Create("Wheel" + std::to_string(i + 1), &car->GetTransform());
        auto* wheelRect = Rect(*wheel, {0.5f, 0.f}, {0.5f, 0.5f}, {wheelX[i], 0.f}, {kWheel, kWheel});
        wheel->AddComponent<engine::Image>()->SetSprite("panel:1F2A44");
        (i == 0 ? coffee->wheel1 : coffee->wheel2) = wheelRect;
    }
    banner->SetActive(false);
    return coffee;
}

void BuildAttractors(ToastManager& manager, engine::Transform& canvas) {
    // A type gets an attractor only if it is listed here, so a new resource type needs its entry.
    constexpr EffectFlyType kTypes[] = {EffectFlyType::Cash, EffectFlyType::Diamond, EffectFlyType::Exp,
                                        EffectFlyType::Energy, EffectFlyType::Box};
    for (const EffectFlyType type : kTypes) {
        const int index = static_cast<int>(type);
        auto* object = GameObject::Create("EffectFlyAttractor" + std::to_string(index), &canvas);
        // The enum's value sets both the name and the slot: value 2 gives x = 64 + 192 = 256.
        // Slots are 96 apart for icons of 64, so distinct values never overlap.
        Rect(*object, {0.f, 1.f}, {0.5f, 0.5f}, {64.f + 96.f * index, -48.f}, {64.f, 64.f});
        auto* attractor = object->AddComponent<EffectFlyAttractor>();
        attractor->effectFlyType = type;

        auto* emitter = GameObject::Create("UsageParticle", &object->GetTransform());
        engine::ParticleSettings settings;
        settings.duration = 0.6f;
        // With a rate of 0 the particles come from this burst alone, twelve in one puff and no
        // stream after it.
        settings.burst = 12;
        settings.rate = 0.f;
        settings.startLifetime = 0.6f;
        settings.coneAngleDegrees = 180.f;
        attractor->usageParticle = emitter->AddComponent<engine::ParticleEffect>(settings);
        attractor->usageParticleRect = emitter;
        manager.flyItems.emplace_back(attractor);
    }
}

}  // namespace

ToastManager* BuildToastManager(engine::Transform* parent) {
    GameObject* canvasObject =
        &TemplateUi::ScreenCanvas(ToastManagerNames::Canvas, parent, kSortingOrder)->GetGameObject();

    // Added before the children are built, since BuildBubble needs its startPosX.
    auto* manager = canvasObject->AddComponent<ToastManager>();
    engine::Transform& canvas = canvasObject->GetTransform();
    BuildBubble(*manager, canvas);
    manager->coffeeTimeToast = BuildCoffeeTime(canvas);
    BuildAttractors(*manager, canvas);
    return manager;
}
