#pragma once

#include "engine/async/SchedulerWait.h"
#include "engine/core/CancellationToken.h"

namespace engine {

// Scaled follows game time (Time::TimeScale applies, a scale of 0 stops it); Unscaled follows
// real frame time.
enum class DelayType { Scaled, Unscaled };

// Resumes in the AfterUpdate phase of the first frame whose clock has reached the start plus
// `seconds`. It always suspends: a zero delay awaited before AfterUpdate goes on in this frame's,
// awaited later in the next frame's.
class DelayAwaiter : public SchedulerWait {
public:
    DelayAwaiter(double seconds, DelayType type, CancellationToken token)
        : SchedulerWait(std::move(token), TaskScheduler::Queue::Frame), seconds_(seconds), type_(type) {}

    // The clock a delay of this type follows.
    static double Now(const TaskScheduler& scheduler, DelayType type);
    // Frame times are sums of float steps; this keeps a due time from slipping a frame to rounding.
    static constexpr double kTolerance = 1e-6;

private:
    void Begin(const TaskScheduler& scheduler) override;
    bool Ready(const TaskScheduler& scheduler) override;

    double seconds_;
    double due_ = 0.0;
    DelayType type_;
};

inline DelayAwaiter Delay(double seconds, DelayType type = DelayType::Scaled, CancellationToken token = {}) {
    return DelayAwaiter(seconds, type, std::move(token));
}

inline DelayAwaiter Delay(double seconds, CancellationToken token) {
    return DelayAwaiter(seconds, DelayType::Scaled, std::move(token));
}

}  // namespace engine
