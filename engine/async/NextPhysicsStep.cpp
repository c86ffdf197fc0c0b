#include "engine/async/NextPhysicsStep.h"

#include "engine/core/TimeState.h"

namespace engine {

void NextPhysicsStepAwaiter::Begin(const TaskScheduler& scheduler) {
    fixedTime_ = scheduler.Time().fixedTime;
}

bool NextPhysicsStepAwaiter::Ready(const TaskScheduler& scheduler) {
    return scheduler.Time().fixedTime > fixedTime_;
}

}  // namespace engine
