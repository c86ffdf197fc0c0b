#pragma once

// What the store asks of the guided tutorials: whether one runs, and which. The tutorial service
// answers for it in the service locator (Service::Get<ITutorialState>()); with none registered no
// tutorial runs.
class ITutorialState {
public:
    virtual ~ITutorialState() = default;

    virtual bool IsPerformingTutorial() const = 0;
    // The TutorialIndex of the running tutorial, -1 when none; the first guide is 0.
    virtual int PerformingTutorial() const = 0;
};
