#pragma once

// Sends the tutorials' progress reports to the analytics service as "statistic_tutorial" events.
// It lives on the outside services' object for the whole run; the tutorials publish without
// knowing it.

#include <string>

#include "engine/core/Component.h"
#include "game/tutorial/IOnStatisticTutorial.h"

class TutorialStatisticLogger final : public engine::Component, public IOnStatisticTutorial {
public:
    void Awake() override;
    void OnDestroy() override;
    void LogStatisticTutorial(const std::string& tutorialKey, int step) override;
};
