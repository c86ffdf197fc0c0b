#include "engine/async/IntervalTimer.h"

#include <stdexcept>

#include "engine/async/Delay.h"
#include "engine/async/Task.h"
#include "engine/async/TaskScheduler.h"
#include "engine/core/CancellationTokenSource.h"
#include "engine/core/CurrentInstance.h"

namespace engine {

struct IntervalTimer::State {
    CancellationTokenSource stop;
    Task<void> routine;
};

namespace {

Task<void> RunInterval(double period, std::function<void(int)> onTick, IntervalOptions options,
                       CancellationToken stop) {
    const TaskScheduler& scheduler = CurrentInstance<TaskScheduler>::Get();
    const double start = DelayAwaiter::Now(scheduler, DelayType::Scaled);
    auto dueOf = [&](int tick) { return start + (tick + 1) * period; };
    auto more = [&](int ticks) { return options.take <= 0 || ticks < options.take; };
    int ticks = 0;
    while (more(ticks)) {
        co_await Delay(dueOf(ticks) - DelayAwaiter::Now(scheduler, DelayType::Scaled), DelayType::Scaled,
                       stop);
        do {
            onTick(ticks++);
            if (stop.IsCancellationRequested()) {
                co_return;
            }
        } while (more(ticks) &&
                 DelayAwaiter::Now(scheduler, DelayType::Scaled) + DelayAwaiter::kTolerance >= dueOf(ticks));
    }
    if (options.onCompleted) {
        options.onCompleted();
    }
}

}  // namespace

IntervalTimer IntervalTimer::Start(double periodSeconds, std::function<void(int)> onTick,
                                   IntervalOptions options) {
    if (!(periodSeconds > 0.0)) {
        throw std::invalid_argument("IntervalTimer: the period must be positive");
    }
    auto state = std::make_shared<State>();
    state->stop = CancellationTokenSource::CreateLinkedTokenSource({options.owner});
    state->routine = RunInterval(periodSeconds, std::move(onTick), std::move(options), state->stop.Token());
    state->routine.Forget();
    return IntervalTimer(std::move(state));
}

void IntervalTimer::Dispose() {
    if (state_) {
        state_->stop.Cancel();
    }
}

bool IntervalTimer::IsRunning() const {
    return state_ && !state_->routine.IsCompleted();
}

}  // namespace engine
