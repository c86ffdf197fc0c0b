/*
 * Holds a span as one signed 64-bit tick count, from which the parts, totals, sums and comparisons
 * are worked out. Whole parts are added up by the constructors, while fractional amounts go
 * through FromUnits, which rounds and clamps them. Readers of parts use integer division and
 * remainder, and the Total readers divide as doubles.
 */
#pragma once

#include <compare>
#include <cstdint>

namespace engine {

// A length of time in 100-nanosecond ticks, the unit of DateTime.
class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1'000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
    constexpr TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds) {}
    // The 64-bit tick constants widen each product before it is added. Parts may exceed their
    // clock range: 90 minutes reads back as 1 hour and 30 minutes.
    constexpr TimeSpan(int days, int hours, int minutes, int seconds)
        : ticks_(days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute +
                 seconds * TicksPerSecond) {}

    // Rounded to the nearest tick; held at the longest span either way, and NaN is no time.
    static TimeSpan FromDays(double days) { return FromUnits(days, TicksPerDay); }
    static TimeSpan FromHours(double hours) { return FromUnits(hours, TicksPerHour); }
    static TimeSpan FromMinutes(double minutes) { return FromUnits(minutes, TicksPerMinute); }
    static TimeSpan FromSeconds(double seconds) { return FromUnits(seconds, TicksPerSecond); }
    static TimeSpan FromMilliseconds(double milliseconds) {
        return FromUnits(milliseconds, TicksPerMillisecond);
    }

    constexpr std::int64_t Ticks() const { return ticks_; }

    // The parts of the span, each with the span's sign: 1 day 2 h 3 min is Days 1, Hours 2, Minutes 3.
    constexpr int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
    // The remainder takes off whole days, so 26 hours gives Days 1 and Hours 2. Division truncates
    // toward zero: -90 minutes gives Hours -1 and Minutes -30.
    constexpr int Hours() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(ticks_ / TicksPerMillisecond % 1000); }

    // The Total readers give the whole span in one unit with its fraction: 90 minutes is 1.5 in
    // TotalHours but 1 in Hours. Casting first keeps the division from being an integer one.
    constexpr double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }

    // Unlike FromUnits, the arithmetic operators do not clamp, so the result has to fit in 64
    // bits.
    constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks_ + other.ticks_); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks_ - other.ticks_); }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    // Only the ticks are compared, so a span built from 90 minutes equals one built from 1 hour
    // and 30 minutes.
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    static TimeSpan FromUnits(double count, std::int64_t ticksPerUnit);

    std::int64_t ticks_ = 0;
};

}  // namespace engine
