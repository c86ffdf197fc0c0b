#pragma once

#include <string>
#include <tuple>

#include "engine/core/Ref.h"
#include "game/framework/services/IInitialize.h"
#include "game/framework/services/IService.h"
#include "game/tutorial/TutorialIndex.h"
#include "game/tutorial/TutorialInfo.h"
#include "game/world/spawner/ITutorialState.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class TutorialStep;

// Runs at most one guided tutorial at a time, with no queue; other code asks whether one runs (the
// customer schedule pauses during the first guide). A global service without a context object; it
// also answers for the store's ITutorialState.
class TutorialService : public Vantor::Dravo::Runtime::IService<TutorialService>,
                        public Vantor::Dravo::Runtime::IInitialize<>,
                        public ITutorialState {
public:
    static constexpr int kNone = -1;
    // The panels' sorting order, above every popup; a lifted control sits one above it.
    static constexpr int TUTORIAL_BASE_ORDER = 5000;
    // The panels' templates are found at this path followed by the tutorial's name.
    static constexpr const char* kTemplatePath = "Tutorials/PanelTutorial";

    // No tutorial running, no cached scene.
    void OnInitialize() override;
    void Register() override;
    void UnRegister() override;
    ~TutorialService() override;

    bool IsPerformingTutorial() const override { return PerformingTutorial() >= 0; }
    // The TutorialIndex of the running tutorial, -1 when none.
    int PerformingTutorial() const override { return performingTutorial; }
    // Marks a tutorial running (or none, below 0) without a panel, for code that stands in for one.
    void SetPerformingTutorial(int index) { performingTutorial = index < 0 ? kNone : index; }
    void SetPerformingTutorial(TutorialIndex index) { SetPerformingTutorial(static_cast<int>(index)); }
    const std::string& CachedSceneName() const { return currentCachedScene; }

    // The active scene's first popup manager, where panels live; none when the scene has none.
    engine::Transform* GetDefaultParent();
    // Spawns the panel, then InitStep and BeginTutorial, then marks it running. Dropped while any
    // tutorial runs, when the progress set holds the index, or when its template is missing.
    void StartTutorial(const TutorialInfo& info);
    // The panel made from the tutorial's template as the parent's last child; none when the
    // template is missing, fails to build or lacks a TutorialStep.
    TutorialStep* TrySpawnTutorialStep(engine::Transform* parent, TutorialIndex index);
    // Ends the running state (whichever runs) and adds the index to the progress set.
    void CompleteTutorial(TutorialIndex index);

private:
    int performingTutorial = kNone;
    std::string currentCachedScene;
    engine::Ref<engine::GameObject> currentParent;
    // Set by CompleteTutorial during a start, so a tutorial that ends inside its own
    // BeginTutorial is not marked running afterwards.
    int startsCompleted = 0;

public:
    // Nothing of it is stored in the services list.
    static constexpr auto kJsonMembers = std::tuple{};
};
