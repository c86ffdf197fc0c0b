#pragma once

#include <chrono>
#include <memory>

namespace engine {

using SystemTimePoint = std::chrono::system_clock::time_point;

// Wall-clock time and the local UTC offset, replaceable so tests can set both.
class SystemClockSource {
public:
    virtual ~SystemClockSource() = default;
    virtual SystemTimePoint Now() const = 0;
    // Local time minus UTC at that moment (daylight saving included).
    virtual std::chrono::seconds UtcOffsetAt(SystemTimePoint moment) const = 0;
};

class SystemClock {
public:
    static SystemTimePoint Now();
    static std::chrono::seconds UtcOffsetAt(SystemTimePoint moment);
    // Returns the previous source; nullptr restores the operating system's clock.
    static std::shared_ptr<SystemClockSource> SetSource(std::shared_ptr<SystemClockSource> source);
};

}  // namespace engine
