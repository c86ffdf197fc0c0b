/*
 * Gives tutorial tests a HUD, the running game services and a panel built in code instead of
 * loaded from an asset. The constructor registers a builder under the template path of three
 * tutorials; when a template is instantiated, the builder assembles the panel, copies the
 * fixture's lift, press and onBegin into its step and stores that step in lastStep. These fields
 * therefore have to be set before the panel is built, and a later change reaches only the next
 * panel. From then on the step drives itself: it highlights on begin, and a tap presses, restores
 * and finishes.
 */
#pragma once

#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/content/GameServiceTypes.h"
#include "game/framework/services/Service.h"
#include "game/tutorial/TutorialIndex.h"
#include "game/tutorial/TutorialInteract.h"
#include "game/tutorial/TutorialService.h"
#include "game/tutorial/TutorialStep.h"
#include "game/ui/HudWorld.h"

namespace testing_support {

// A panel of the tests' own: a dim layer and a tap-through button. When a target is given, it
// lifts the target, lays the tap-through button over it and, on a tap, presses the target's
// button and finishes.
class TestTutorialStep : public TutorialStep {
public:
    engine::Ref<engine::GameObject> lift;
    engine::Ref<engine::GameObject> press;
    engine::Ref<engine::GameObject> tapThrough;
    // Filled in by HighlightTarget and needed again by RemoveHighlightTarget, so it must not
    // change while the target is lifted.
    int baseCanvasOrder = 0;
    int begun = 0;
    bool runningDuringBegin = false;
    // Run at the end of BeginTutorial.
    std::function<void(TestTutorialStep&)> onBegin;

    void BeginTutorial() override {
        TutorialStep::BeginTutorial();
        ++begun;
        // Read inside the call, so a test can tell whether the service already counts the tutorial
        // as running when its step begins.
        runningDuringBegin = Vantor::Dravo::Runtime::Service::Get<TutorialService>()->IsPerformingTutorial();
        // Without a target no click action is registered, and the test has to end the tutorial
        // itself.
        if (lift) {
            HighlightTarget(*lift, baseCanvasOrder);
            // The button is built at 10 x 10; it takes the target's size on screen so that a tap
            // anywhere on the target lands on it.
            auto* button = tapThrough->GetComponent<engine::RectTransform>();
            button->SetSizeDelta(lift->GetComponent<engine::RectTransform>()->ScreenRect().Size());
            SetPositionToTarget(tapThrough->GetTransform(), lift->GetTransform());
            // A step with a lift also needs a press, which is dereferenced here without a check.
            // The highlight comes off before the tutorial finishes, while the target and its
            // stored order are still at hand.
            tapThrough->GetComponent<TutorialInteract>()->RegisterClickAction([this] {
                engine::EventSystem::Tap(*press);
                RemoveHighlightTarget(*lift, baseCanvasOrder);
                SelfFinishTutorial();
            });
        }
        if (onBegin) {
            onBegin(*this);
        }
    }
};

// The HUD's control panel, the shipped global services, and the test panel registered as the
// template of every tutorial.
class TutorialWorld : public HudWorld {
protected:
    TutorialWorld() {
        GetEngine().Assets().SetRoot(SHOP_ASSETS_DIR);
        // The types are registered before the services start, and the tutorial service is fetched
        // last, once both have happened.
        RegisterGameServiceTypes();
        Vantor::Dravo::Runtime::Service::OnAfterAssembliesLoaded();
        service = Vantor::Dravo::Runtime::Service::Get<TutorialService>();
        for (TutorialIndex index :
             {TutorialIndex::FirstGuide, TutorialIndex::LevelUp, TutorialIndex::CheckOutCustomers}) {
            RegisterPanel(index);
        }
    }

    void RegisterPanel(TutorialIndex index) {
        // The builder holds a pointer to this fixture, so a panel can be built only while the
        // fixture lives. The index is captured by value because it is a parameter of this call.
        engine::Resources::Register(
            TutorialService::kTemplatePath + TutorialIndexName(index),
            [this, index](engine::Transform* parent) { return BuildPanel(parent, index); });
    }

    engine::GameObject* BuildPanel(engine::Transform* parent, TutorialIndex index) {
        auto* panel = engine::GameObject::Create("PanelTutorial" + TutorialIndexName(index), parent);
        auto* rect = panel->AddComponent<engine::RectTransform>();
        rect->SetAnchors({0.f, 0.f}, {1.f, 1.f});
        panel->AddComponent<engine::Canvas>();
        auto* dim = engine::GameObject::Create("Dim", &panel->GetTransform());
        auto* dimRect = dim->AddComponent<engine::RectTransform>();
        dimRect->SetAnchors({0.f, 0.f}, {1.f, 1.f});
        // With anchors at opposite corners, a zero size delta makes the layer exactly as large as
        // the panel.
        dimRect->SetSizeDelta({0.f, 0.f});
        dim->AddComponent<engine::Image>()->SetColor({0.f, 0.f, 0.f, 0.6f});
        // Created after the dim layer, so it lies above it and gets the tap first.
        auto* tap = engine::GameObject::Create("TapThrough", &panel->GetTransform());
        tap->AddComponent<engine::RectTransform>()->SetSizeDelta({10.f, 10.f});
        // Fully transparent, yet the image still gives the raycast something to hit.
        tap->AddComponent<engine::Image>()->SetColor({1.f, 1.f, 1.f, 0.f});
        tap->AddComponent<TutorialInteract>();
        auto* step = panel->AddComponent<TestTutorialStep>();
        step->_indexTutorial = index;
        step->tapThrough = tap;
        step->lift = lift;
        step->press = press;
        step->onBegin = onBegin;
        lastStep = step;
        ++built;
        return panel;
    }

    TutorialService* service = nullptr;
    // What the next panel lifts and presses.
    engine::GameObject* lift = nullptr;
    engine::GameObject* press = nullptr;
    std::function<void(TestTutorialStep&)> onBegin;
    engine::Ref<TestTutorialStep> lastStep;
    int built = 0;
};

}  // namespace testing_support
