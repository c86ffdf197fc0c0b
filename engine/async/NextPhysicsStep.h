#pragma once

#include "engine/async/SchedulerWait.h"
#include "engine/core/CancellationToken.h"

namespace engine {

// Resumes after the FixedUpdate of the next fixed step (FramePhase::AfterFixedUpdate). Awaited
// inside a fixed step, that is the step after it.
class NextPhysicsStepAwaiter : public SchedulerWait {
public:
    explicit NextPhysicsStepAwaiter(CancellationToken token)
        : SchedulerWait(std::move(token), TaskScheduler::Queue::FixedStep) {}

private:
    void Begin(const TaskScheduler& scheduler) override;
    bool Ready(const TaskScheduler& scheduler) override;

    double fixedTime_ = 0.0;  // fixed time only grows, one step at a time
};

inline NextPhysicsStepAwaiter NextPhysicsStep(CancellationToken token = {}) {
    return NextPhysicsStepAwaiter(std::move(token));
}

}  // namespace engine
