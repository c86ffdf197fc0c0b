#include "engine/async/NextFrame.h"

#include "engine/core/TimeState.h"

namespace engine {

void NextFrameAwaiter::Begin(const TaskScheduler& scheduler) {
    frame_ = scheduler.Time().frameCount;
}

bool NextFrameAwaiter::Ready(const TaskScheduler& scheduler) {
    return scheduler.Time().frameCount > frame_;
}

}  // namespace engine
