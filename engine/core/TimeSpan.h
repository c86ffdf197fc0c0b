#pragma once

#include <cstdint>

namespace engine {

// A length of time in 100-nanosecond ticks. The parts (Days, Hours, Minutes, Seconds) are the span's
// own components, each with the span's sign: -90 s has Minutes -1 and Seconds -30.
class TimeSpan {
public:
    static constexpr std::int64_t kTicksPerMillisecond = 10'000;
    static constexpr std::int64_t kTicksPerSecond = 1'000 * kTicksPerMillisecond;
    static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
    constexpr TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds) {}
    constexpr TimeSpan(int days, int hours, int minutes, int seconds)
        : ticks_(days * kTicksPerDay + hours * kTicksPerHour + minutes * kTicksPerMinute +
                 seconds * kTicksPerSecond) {}

    // Rounded to the nearest tick. A span that does not fit in 64 bits of ticks throws
    // std::overflow_error.
    static TimeSpan FromMilliseconds(double milliseconds) {
        return FromUnits(milliseconds, kTicksPerMillisecond);
    }
    static TimeSpan FromSeconds(double seconds) { return FromUnits(seconds, kTicksPerSecond); }
    static TimeSpan FromMinutes(double minutes) { return FromUnits(minutes, kTicksPerMinute); }
    static TimeSpan FromHours(double hours) { return FromUnits(hours, kTicksPerHour); }
    static TimeSpan FromDays(double days) { return FromUnits(days, kTicksPerDay); }

    constexpr std::int64_t Ticks() const { return ticks_; }
    constexpr int Days() const { return static_cast<int>(ticks_ / kTicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(ticks_ / kTicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks_ / kTicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(ticks_ / kTicksPerMillisecond % 1'000); }
    constexpr double TotalDays() const { return static_cast<double>(ticks_) / kTicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(ticks_) / kTicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks_) / kTicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / kTicksPerSecond; }

    constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
    friend constexpr TimeSpan operator+(TimeSpan a, TimeSpan b) { return TimeSpan(a.ticks_ + b.ticks_); }
    friend constexpr TimeSpan operator-(TimeSpan a, TimeSpan b) { return TimeSpan(a.ticks_ - b.ticks_); }
    friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;

private:
    static TimeSpan FromUnits(double value, std::int64_t ticksPerUnit);

    std::int64_t ticks_ = 0;
};

}  // namespace engine
