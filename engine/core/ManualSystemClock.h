#pragma once

#include <functional>

#include "engine/core/SystemClock.h"

namespace engine {

// A clock that stands still until told otherwise; the offset may depend on the moment.
class ManualSystemClock final : public SystemClockSource {
public:
    explicit ManualSystemClock(SystemTimePoint now, std::chrono::seconds offset = std::chrono::seconds(0))
        : now_(now), offset_([offset](SystemTimePoint) { return offset; }) {}

    SystemTimePoint Now() const override { return now_; }
    std::chrono::seconds UtcOffsetAt(SystemTimePoint moment) const override { return offset_(moment); }

    void SetNow(SystemTimePoint now) { now_ = now; }
    void Advance(std::chrono::system_clock::duration by) { now_ += by; }
    void SetOffset(std::chrono::seconds offset) {
        offset_ = [offset](SystemTimePoint) { return offset; };
    }
    void SetOffsetRule(std::function<std::chrono::seconds(SystemTimePoint)> rule) {
        offset_ = std::move(rule);
    }

private:
    SystemTimePoint now_;
    std::function<std::chrono::seconds(SystemTimePoint)> offset_;
};

}  // namespace engine
