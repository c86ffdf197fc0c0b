#pragma once

#include <coroutine>
#include <cstddef>

#include "engine/async/IntrusiveList.h"

namespace engine {

struct TimeState;
class SchedulerWait;

namespace detail {
// A task's coroutine frame, listed with the scheduler from its start until it ends.
struct TrackedFrame : IntrusiveNode {
    std::coroutine_handle<> handle;
};
}  // namespace detail

// Resumes the routines waiting on the frame loop and keeps every task frame that has not ended.
// The engine runs RunFixedStep in each fixed step (AfterFixedUpdate: next-physics-step waits) and
// RunFrame once a frame (AfterUpdate: next-frame, delay and wait-until waits). A wait begun while
// its phase runs is first looked at in the phase's next run. Destroying the scheduler destroys
// the frames still suspended without resuming them: their locals' destructors run, the code after
// their waits never does.
class TaskScheduler {
public:
    enum class Queue { Frame, FixedStep };

    explicit TaskScheduler(const TimeState& time);
    ~TaskScheduler() { DestroySuspended(); }
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;

    // Destroys every task frame that has not ended, without resuming it (engine teardown).
    void DestroySuspended();

    void RunFixedStep() { RunQueue(fixedStepWaits_); }
    void RunFrame() { RunQueue(frameWaits_); }

    // Waits queued in either phase.
    std::size_t PendingWaits() const { return frameWaits_.Count() + fixedStepWaits_.Count(); }
    // Task frames started and not yet ended.
    std::size_t LiveTasks() const { return frames_.Count(); }

    const TimeState& Time() const { return time_; }

    // For awaiters and task frames.
    void Enqueue(SchedulerWait& wait, Queue queue);
    // Lists a new frame with the running engine's scheduler; without an engine it is not kept.
    static void Track(detail::TrackedFrame& frame);

private:
    void RunQueue(detail::IntrusiveList<SchedulerWait>& queue);

    const TimeState& time_;
    detail::IntrusiveList<SchedulerWait> frameWaits_;
    detail::IntrusiveList<SchedulerWait> fixedStepWaits_;
    detail::IntrusiveList<detail::TrackedFrame> frames_;
};

}  // namespace engine
