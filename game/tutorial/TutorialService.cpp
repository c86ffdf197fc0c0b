/*
 * Runs one tutorial from request to completion and publishes the running state through the
 * ITutorialState slot. StartTutorial checks that nothing runs and that the progress set lacks the
 * index, spawns the panel, starts its step and only then marks it running. The step later calls
 * CompleteTutorial, which frees the service for the next tutorial and records the index.
 * GetDefaultParent separately finds and caches the place in the active scene where panels can be
 * put.
 */
#include "game/tutorial/TutorialService.h"

#include <exception>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/services/Container.h"
#include "game/framework/uimanager/PopupManager.h"
#include "game/tutorial/TutorialData.h"
#include "game/tutorial/TutorialStep.h"

namespace {

using StateSlot = Vantor::Dravo::Runtime::Container<ITutorialState>;

// Clears the slot only while it still points to this service, so a service registered later keeps
// its place. UnRegister and the destructor both call it, and the second call then changes nothing.
void ReleaseStateSlot(const ITutorialState* state) {
    if (StateSlot::Impl.Get() == state) {
        StateSlot::Impl = nullptr;
    }
}

}  // namespace

void TutorialService::Register() {
    IService::Register();
    StateSlot::Impl = this;
}

void TutorialService::UnRegister() {
    ReleaseStateSlot(this);
    IService::UnRegister();
}

TutorialService::~TutorialService() {
    ReleaseStateSlot(this);
}

void TutorialService::OnInitialize() {
    performingTutorial = kNone;
    currentCachedScene.clear();
    currentParent.Reset();
}

engine::Transform* TutorialService::GetDefaultParent() {
    engine::Scene& scene = engine::Engine::Current().Scenes().GetActiveScene();
    // The cache counts only while the scene name matches and the cached object still exists;
    // otherwise the search runs again.
    if (scene.Name() == currentCachedScene && currentParent) {
        return &currentParent->GetTransform();
    }
    // Only a found parent is cached: a scene without a popup manager must not hand a later scene
    // the parent of an earlier one.
    currentCachedScene.clear();
    currentParent.Reset();
    using Vantor::UIManager::Runtime::PopupManager;
    for (PopupManager* manager : engine::GameObject::FindObjectsOfType<PopupManager>()) {
        // The search can find managers of other loaded scenes, so the owner's scene is compared by
        // address.
        if (&manager->GetGameObject().GetScene() == &scene) {
            currentCachedScene = scene.Name();
            currentParent = &manager->GetGameObject();
            return &manager->GetTransform();
        }
    }
    return nullptr;
}

void TutorialService::StartTutorial(const TutorialInfo& info) {
    if (IsPerformingTutorial()) {
        return;
    }
    if (TutorialData::GetTutorial().IsContains(info.tutorialIndex)) {
        return;
    }
    TutorialStep* step = TrySpawnTutorialStep(info.parent, info.tutorialIndex);
    if (!step) {
        return;
    }
    // Completion is detected by a change in the counter. If it is 3 here and the step completes
    // inside BeginTutorial, CompleteTutorial makes it 4 and the start returns without marking
    // anything.
    const int completedBefore = startsCompleted;
    // The running mark is not set yet, so IsPerformingTutorial still answers false to code called
    // from InitStep and BeginTutorial.
    step->InitStep();
    step->BeginTutorial();
    if (startsCompleted != completedBefore) {
        // It finished inside its own start; marking it running now would leave it so for the run.
        return;
    }
    performingTutorial = static_cast<int>(info.tutorialIndex);
}

TutorialStep* TutorialService::TrySpawnTutorialStep(engine::Transform* parent, TutorialIndex index) {
    const std::string path = kTemplatePath + TutorialIndexName(index);
    engine::Prefab prefab = engine::Resources::Load(path);
    if (!prefab) {
        engine::Log::Warning("No tutorial panel template at " + path);
        return nullptr;
    }
    engine::GameObject* panel = nullptr;
    // A template that throws while being built is logged and counts as no panel, so the caller
    // goes on without a tutorial.
    try {
        panel = prefab.Instantiate(parent);
    } catch (const std::exception& error) {
        engine::Log::Error("Tutorial panel template " + path + " failed to build: " + error.what());
        return nullptr;
    }
    if (!panel) {
        return nullptr;
    }
    engine::Transform& transform = panel->GetTransform();
    // The last sibling draws over the parent's other children. The local position, scale and size
    // delta are then reset, so the panel does not depend on values left in the template.
    transform.SetAsLastSibling();
    transform.SetLocalPosition({0.f, 0.f, 0.f});
    transform.SetLocalScale({1.f, 1.f, 1.f});
    if (auto* rect = panel->GetComponent<engine::RectTransform>()) {
        rect->SetSizeDelta({0.f, 0.f});
    }
    auto* step = panel->GetComponent<TutorialStep>();
    if (!step) {
        // A panel without its flow would dim the screen for good.
        engine::Log::Error("Tutorial panel template " + path + " has no TutorialStep");
        engine::Object::DestroyImmediate(panel);
    }
    return step;
}

void TutorialService::CompleteTutorial(TutorialIndex index) {
    // The running state is cleared whichever index is passed, and the counter rises even when the
    // index is already recorded.
    performingTutorial = kNone;
    currentCachedScene.clear();
    currentParent.Reset();
    ++startsCompleted;
    Tutorial tutorial = TutorialData::GetTutorial();
    // The set is written back only when the index is new, so completing a tutorial again does not
    // store it twice.
    if (!tutorial.IsContains(index)) {
        TutorialData::SetTutorial(tutorial + index);
    }
}
