#pragma once

#include <compare>
#include <cstdint>

#include "engine/core/TimeSpan.h"

namespace engine {

enum class DateTimeKind {
    Unspecified = 0,
    Utc = 1,
    Local = 2,
};

// A date and time of day in 100-nanosecond ticks since 0001-01-01 00:00 (up to 9999-12-31), with a
// kind that says whether it is UTC, local time or neither. Comparisons look at the ticks alone.
// "Now" and the local UTC offset come from SystemClock, so tests can set both.
class DateTime {
public:
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;
    // 1970-01-01 00:00.
    static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

    // 0001-01-01 00:00, unspecified.
    constexpr DateTime() = default;
    // Ticks outside [0, kMaxTicks] throw std::out_of_range.
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    // A date that does not exist or a time outside a day throws std::out_of_range.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    // The device's local time now, of kind Local.
    static DateTime Now();
    static DateTime UtcNow();

    // The 64-bit storage form: ticks in bits 0 to 61, the kind in bits 62 and 63. A local time is
    // stored as UTC, converted with the UTC offset at that moment, and read back as local time
    // with the offset in force when it is read. Malformed values throw std::invalid_argument.
    std::int64_t ToBinary() const;
    static DateTime FromBinary(std::int64_t data);

    // An unspecified time counts as local here, and as UTC in ToLocalTime.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    std::int64_t Ticks() const { return ticks_; }
    DateTimeKind Kind() const { return kind_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    int Millisecond() const { return TimeOfDay().Milliseconds(); }
    // Midnight of the same day, same kind.
    DateTime Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::kTicksPerDay, kind_); }
    TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::kTicksPerDay); }

    DateTime Add(TimeSpan span) const { return DateTime(ticks_ + span.Ticks(), kind_); }
    DateTime AddDays(double days) const { return Add(TimeSpan::FromDays(days)); }
    DateTime AddHours(double hours) const { return Add(TimeSpan::FromHours(hours)); }
    DateTime AddMinutes(double minutes) const { return Add(TimeSpan::FromMinutes(minutes)); }
    DateTime AddSeconds(double seconds) const { return Add(TimeSpan::FromSeconds(seconds)); }

    friend DateTime operator+(const DateTime& time, TimeSpan span) { return time.Add(span); }
    friend DateTime operator-(const DateTime& time, TimeSpan span) { return time.Add(-span); }
    friend TimeSpan operator-(const DateTime& a, const DateTime& b) { return TimeSpan(a.ticks_ - b.ticks_); }
    friend bool operator==(const DateTime& a, const DateTime& b) { return a.ticks_ == b.ticks_; }
    friend std::strong_ordering operator<=>(const DateTime& a, const DateTime& b) {
        return a.ticks_ <=> b.ticks_;
    }

private:
    std::int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace engine
