#include "engine/text/DateTime.h"

#include <chrono>
#include <limits>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

using TickDuration = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

// Days from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kEpochDay = DateTime::UnixEpochTicks / TimeSpan::TicksPerDay;

constexpr std::uint64_t kTicksMask = 0x3FFF'FFFF'FFFF'FFFFull;
constexpr std::uint64_t kLocalBit = 0x8000'0000'0000'0000ull;
constexpr int kKindShift = 62;
// A local moment just after 0001-01-01 may lie before it in UTC; its stored ticks wrap below this.
constexpr std::int64_t kTicksCeiling = 0x4000'0000'0000'0000;

std::chrono::year_month_day CalendarDay(std::int64_t ticks) {
    const auto day = std::chrono::days(ticks / TimeSpan::TicksPerDay - kEpochDay);
    return std::chrono::year_month_day(std::chrono::sys_days(day));
}

std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) {
        return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    }
    return sum;
}

// The system clock spans a few centuries; the offset of a moment outside it is the one at its end.
SystemTimePoint ToTimePoint(std::int64_t ticks) {
    constexpr auto kEarliest =
        std::chrono::duration_cast<TickDuration>(SystemTimePoint::duration::min()) + TickDuration(1);
    constexpr auto kLatest =
        std::chrono::duration_cast<TickDuration>(SystemTimePoint::duration::max()) - TickDuration(1);
    TickDuration sinceEpoch(ticks - DateTime::UnixEpochTicks);
    sinceEpoch = sinceEpoch < kEarliest ? kEarliest : sinceEpoch > kLatest ? kLatest : sinceEpoch;
    return SystemTimePoint(std::chrono::duration_cast<SystemTimePoint::duration>(sinceEpoch));
}

std::int64_t OffsetTicksAtUtc(std::int64_t utcTicks) {
    return std::chrono::duration_cast<TickDuration>(SystemClock::UtcOffsetAt(ToTimePoint(utcTicks))).count();
}

// The offset the device keeps now. Local times are stored and read back with it, so a stamp read
// after a change of offset still lies the real time ago from the local time now.
std::int64_t OffsetTicksNow() {
    return std::chrono::duration_cast<TickDuration>(SystemClock::UtcOffsetAt(SystemClock::Now())).count();
}

// A local time names its instant through the offset in force at that instant, which the first guess
// (the offset at the local reading taken as UTC) finds unless a change of offset lies in between.
std::int64_t OffsetTicksAtLocal(std::int64_t localTicks) {
    const std::int64_t guess = OffsetTicksAtUtc(localTicks);
    return OffsetTicksAtUtc(localTicks - guess);
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : kind_(kind) {
    const std::chrono::year_month_day date{std::chrono::year(year),
                                           std::chrono::month(static_cast<unsigned>(month)),
                                           std::chrono::day(static_cast<unsigned>(day))};
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || !date.ok()) {
        throw std::out_of_range("DateTime: no such date " + std::to_string(year) + "-" +
                                std::to_string(month) + "-" + std::to_string(day));
    }
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
        throw std::out_of_range("DateTime: no such time of day " + std::to_string(hour) + ":" +
                                std::to_string(minute) + ":" + std::to_string(second));
    }
    const std::int64_t days = std::chrono::sys_days(date).time_since_epoch().count() + kEpochDay;
    ticks_ = days * TimeSpan::TicksPerDay + TimeSpan(hour, minute, second).Ticks();
}

DateTime DateTime::UtcNow() {
    const auto sinceEpoch = std::chrono::duration_cast<TickDuration>(SystemClock::Now().time_since_epoch());
    return DateTime(UnixEpochTicks + sinceEpoch.count(), DateTimeKind::Utc);
}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDay(ticks_).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(ticks_).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(ticks_).day()));
}

DateTime DateTime::Add(TimeSpan span) const {
    return DateTime(SaturatingAdd(ticks_, span.Ticks()), kind_);
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) {
        return *this;
    }
    return DateTime(ticks_ + OffsetTicksAtUtc(ticks_), DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) {
        return *this;
    }
    return DateTime(ticks_ - OffsetTicksAtLocal(ticks_), DateTimeKind::Utc);
}

std::int64_t DateTime::ToBinary() const {
    if (kind_ == DateTimeKind::Local) {
        std::int64_t utc = ticks_ - OffsetTicksNow();
        if (utc < 0) {
            utc += kTicksCeiling;
        }
        return static_cast<std::int64_t>(static_cast<std::uint64_t>(utc) | kLocalBit);
    }
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks_) |
                                     (static_cast<std::uint64_t>(kind_) << kKindShift));
}

DateTime DateTime::FromBinary(std::int64_t data) {
    const auto bits = static_cast<std::uint64_t>(data);
    auto ticks = static_cast<std::int64_t>(bits & kTicksMask);
    // Kind 3 is a local time as well (the other reading of a repeated hour).
    if ((bits & kLocalBit) != 0) {
        if (ticks > kTicksCeiling - TimeSpan::TicksPerDay) {
            ticks -= kTicksCeiling;
        }
        return DateTime(ticks + OffsetTicksNow(), DateTimeKind::Local);
    }
    return DateTime(ticks, static_cast<DateTimeKind>(bits >> kKindShift));
}

}  // namespace engine
