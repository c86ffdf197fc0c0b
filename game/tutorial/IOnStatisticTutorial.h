#pragma once

#include <string>

#include "game/framework/messages/Message.h"

// A tutorial's progress report, and as a type the message key it is published on. Tutorials stand
// below the analytics, so they publish this; the analytics side subscribes and sends
// "statistic_tutorial". Fire and forget: with no subscriber nothing happens.
class IOnStatisticTutorial : public virtual Fennick::Soft::Message::ICallback {
public:
    // tutorialKey: the TutorialIndex name or a name built from it; step: the tutorial's own step.
    virtual void LogStatisticTutorial(const std::string& tutorialKey, int step) = 0;

    static void Publish(const std::string& tutorialKey, int step);
};
