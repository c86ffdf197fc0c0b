#pragma once

#include <cstdint>

#include "engine/async/SchedulerWait.h"
#include "engine/core/CancellationToken.h"

namespace engine {

// Resumes in the task-resumption phase (AfterUpdate) of the next frame: awaited during frame N,
// or between frames N and N + 1, it goes on in frame N + 1.
class NextFrameAwaiter : public SchedulerWait {
public:
    explicit NextFrameAwaiter(CancellationToken token)
        : SchedulerWait(std::move(token), TaskScheduler::Queue::Frame) {}

private:
    void Begin(const TaskScheduler& scheduler) override;
    bool Ready(const TaskScheduler& scheduler) override;

    std::int64_t frame_ = 0;
};

inline NextFrameAwaiter NextFrame(CancellationToken token = {}) {
    return NextFrameAwaiter(std::move(token));
}

}  // namespace engine
