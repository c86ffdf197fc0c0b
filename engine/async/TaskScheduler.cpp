#include "engine/async/TaskScheduler.h"

#include "engine/async/SchedulerWait.h"
#include "engine/core/CurrentInstance.h"

namespace engine {

TaskScheduler::TaskScheduler(const TimeState& time) : time_(time) {}

void TaskScheduler::DestroySuspended() {
    // Destroying a frame unlinks it (and its wait); a destructor may in turn end other frames.
    while (detail::TrackedFrame* frame = frames_.PopFront()) {
        frame->handle.destroy();
    }
}

void TaskScheduler::Enqueue(SchedulerWait& wait, Queue queue) {
    (queue == Queue::Frame ? frameWaits_ : fixedStepWaits_).PushBack(wait);
}

void TaskScheduler::Track(detail::TrackedFrame& frame) {
    if (TaskScheduler* scheduler = CurrentInstance<TaskScheduler>::Find()) {
        scheduler->frames_.PushBack(frame);
    }
}

void TaskScheduler::RunQueue(detail::IntrusiveList<SchedulerWait>& queue) {
    // Waits begun during this run land in `queue` and wait for the next one. A wait cancelled
    // meanwhile unlinks itself from `pass`.
    detail::IntrusiveList<SchedulerWait> pass;
    pass.TakeAll(queue);
    while (SchedulerWait* wait = pass.PopFront()) {
        if (wait->Poll(*this)) {
            wait->Resume();
        } else {
            queue.PushBack(*wait);
        }
    }
}

}  // namespace engine
