#include "engine/async/Delay.h"

#include "engine/core/TimeState.h"

namespace engine {

double DelayAwaiter::Now(const TaskScheduler& scheduler, DelayType type) {
    const TimeState& time = scheduler.Time();
    return type == DelayType::Scaled ? time.time : time.unscaledTime;
}

void DelayAwaiter::Begin(const TaskScheduler& scheduler) {
    due_ = Now(scheduler, type_) + seconds_;
}

bool DelayAwaiter::Ready(const TaskScheduler& scheduler) {
    return Now(scheduler, type_) + kTolerance >= due_;
}

}  // namespace engine
