#pragma once

#include <string>
#include <tuple>

#include "game/framework/services/IInitialize.h"
#include "game/framework/services/IService.h"
#include "game/tutorial/TutorialIndex.h"

// Runs at most one guided tutorial at a time; other code asks whether one runs (the customer
// schedule pauses during the first guide). A global service without a context object.
class TutorialService : public Vantor::Dravo::Runtime::IService<TutorialService>,
                        public Vantor::Dravo::Runtime::IInitialize<> {
public:
    static constexpr int kNone = -1;

    // No tutorial running, no cached scene.
    void OnInitialize() override;

    bool IsPerformingTutorial() const { return PerformingTutorial() >= 0; }
    // The TutorialIndex of the running tutorial, -1 when none.
    int PerformingTutorial() const { return performingTutorial; }
    void SetPerformingTutorial(int index) { performingTutorial = index < 0 ? kNone : index; }
    void SetPerformingTutorial(TutorialIndex index) { SetPerformingTutorial(static_cast<int>(index)); }
    const std::string& CachedSceneName() const { return cachedSceneName; }

private:
    int performingTutorial = kNone;
    std::string cachedSceneName;

public:
    // Nothing of it is stored in the services list.
    static constexpr auto kJsonMembers = std::tuple{};
};
