#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/core/CancellationToken.h"

namespace engine {

// What an IntervalTimer may be given besides its period and tick, set in a chain.
struct IntervalOptions {
    // Stop after this many ticks (0: tick until disposed).
    IntervalOptions& Take(int count) {
        take = count;
        return *this;
    }
    // Runs after the last of `Take` ticks (not on dispose).
    IntervalOptions& OnCompleted(std::function<void()> callback) {
        onCompleted = std::move(callback);
        return *this;
    }
    // Stops the timer when cancelled, e.g. a component's destroy token.
    IntervalOptions& Owner(CancellationToken token) {
        owner = std::move(token);
        return *this;
    }

    int take = 0;
    std::function<void()> onCompleted;
    CancellationToken owner;
};

// A repeating timer on scaled game time: tick i (from 0) comes once (i + 1) periods have passed
// since Start, in the AfterUpdate phase; a frame that spans several periods delivers each
// missed tick, in order. The handle is a shared view: dropping it does not stop the timer,
// Dispose() or the owner token does. Exceptions from the callbacks stop it and are logged.
//   auto timer = IntervalTimer::Start(0.02, onTick, IntervalOptions().Take(3).OnCompleted(done));
class IntervalTimer {
public:
    IntervalTimer() = default;

    static IntervalTimer Start(double periodSeconds, std::function<void(int)> onTick,
                               IntervalOptions options = {});

    // No further ticks and no completion; safe from inside a callback and when already stopped.
    void Dispose();
    bool IsRunning() const;

private:
    struct State;
    explicit IntervalTimer(std::shared_ptr<State> state) : state_(std::move(state)) {}

    std::shared_ptr<State> state_;
};

}  // namespace engine
