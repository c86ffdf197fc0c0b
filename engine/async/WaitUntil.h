#pragma once

#include <functional>

#include "engine/async/SchedulerWait.h"
#include "engine/core/CancellationToken.h"

namespace engine {

// Goes on once the predicate answers `expected`: asked at once, then once a frame in AfterUpdate.
// A predicate that throws resumes the routine with its exception.
class WaitUntilAwaiter : public SchedulerWait {
public:
    WaitUntilAwaiter(std::function<bool()> predicate, bool expected, CancellationToken token)
        : SchedulerWait(std::move(token), TaskScheduler::Queue::Frame),
          predicate_(std::move(predicate)),
          expected_(expected) {}

private:
    bool ReadyAtOnce() override { return predicate_() == expected_; }
    void Begin(const TaskScheduler&) override {}
    bool Ready(const TaskScheduler&) override { return predicate_() == expected_; }

    std::function<bool()> predicate_;
    bool expected_;
};

inline WaitUntilAwaiter WaitUntil(std::function<bool()> predicate, CancellationToken token = {}) {
    return WaitUntilAwaiter(std::move(predicate), true, std::move(token));
}

inline WaitUntilAwaiter WaitWhile(std::function<bool()> predicate, CancellationToken token = {}) {
    return WaitUntilAwaiter(std::move(predicate), false, std::move(token));
}

}  // namespace engine
