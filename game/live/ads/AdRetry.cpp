/*
 * Runs a single delayed action through a cancellable coroutine, with Start replacing whatever is
 * pending.
 */
#include "game/live/ads/AdRetry.h"

#include <utility>

#include "engine/async/Delay.h"
#include "engine/async/Task.h"

namespace {

engine::Task<void> RunAfter(double seconds, std::function<void()> action, engine::CancellationToken token,
                            bool& pending) {
    co_await engine::Delay(seconds, engine::DelayType::Scaled, token);
    // Cleared before the action, which may call Start again; clearing afterwards would wipe the
    // new wait's flag.
    pending = false;
    action();
}

}  // namespace

void AdRetry::Start(double seconds, std::function<void()> action, engine::CancellationToken ownerToken) {
    Cancel();
    source_ = engine::CancellationTokenSource::CreateLinkedTokenSource({ownerToken});
    pending_ = true;
    RunAfter(seconds, std::move(action), source_.Token(), pending_).Forget();
}

void AdRetry::Cancel() {
    source_.Cancel();
    pending_ = false;
}
