#include "engine/core/DateTime.h"

#include <chrono>
#include <stdexcept>

#include "engine/core/SystemClock.h"

namespace engine {

namespace {

using TickDuration = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

constexpr std::int64_t kTicksMask = 0x3FFF'FFFF'FFFF'FFFF;
constexpr std::uint64_t kLocalMask = 0x8000'0000'0000'0000;
constexpr int kKindShift = 62;
// 2^62: a local time stored as UTC before year 1 wraps around by this much.
constexpr std::int64_t kTicksCeiling = 0x4000'0000'0000'0000;

constexpr std::chrono::sys_days kFirstDay = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);

std::chrono::year_month_day CivilDate(std::int64_t ticks) {
    return std::chrono::year_month_day(kFirstDay + std::chrono::days(ticks / TimeSpan::kTicksPerDay));
}

// The system clock's nanoseconds reach about 292 years either side of 1970; offsets of moments
// beyond are taken at the nearest one it can hold.
SystemTimePoint SystemMoment(std::int64_t utcTicks) {
    constexpr std::int64_t kReach = 90'000'000'000'000'000;
    std::int64_t sinceEpoch = utcTicks - DateTime::kUnixEpochTicks;
    sinceEpoch = sinceEpoch < -kReach ? -kReach : (sinceEpoch > kReach ? kReach : sinceEpoch);
    return SystemTimePoint(std::chrono::duration_cast<SystemTimePoint::duration>(TickDuration(sinceEpoch)));
}

std::int64_t OffsetTicksAtUtc(std::int64_t utcTicks) {
    return std::chrono::duration_cast<TickDuration>(SystemClock::UtcOffsetAt(SystemMoment(utcTicks))).count();
}

// The offset in force at a local time: the one at the UTC moment that the local time's own
// reading as UTC suggests, checked once more from there (right except inside a clock change).
std::int64_t OffsetTicksAtLocal(std::int64_t localTicks) {
    const std::int64_t guess = OffsetTicksAtUtc(localTicks);
    return OffsetTicksAtUtc(localTicks - guess);
}

void CheckTicks(std::int64_t ticks) {
    if (ticks < 0 || ticks > DateTime::kMaxTicks) {
        throw std::out_of_range("Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
    }
}

}  // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {
    CheckTicks(ticks);
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : kind_(kind) {
    const std::chrono::year_month_day date{std::chrono::year(year),
                                           std::chrono::month(static_cast<unsigned>(month)),
                                           std::chrono::day(static_cast<unsigned>(day))};
    if (year < 1 || year > 9999 || month < 1 || day < 1 || !date.ok()) {
        throw std::out_of_range("Year, Month, and Day parameters describe an un-representable DateTime.");
    }
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
        throw std::out_of_range("Hour, Minute, and Second parameters describe an un-representable DateTime.");
    }
    const std::int64_t days = (std::chrono::sys_days(date) - kFirstDay).count();
    ticks_ = days * TimeSpan::kTicksPerDay + TimeSpan(hour, minute, second).Ticks();
}

DateTime DateTime::UtcNow() {
    const auto sinceEpoch = std::chrono::floor<TickDuration>(SystemClock::Now().time_since_epoch());
    return DateTime(sinceEpoch.count() + kUnixEpochTicks, DateTimeKind::Utc);
}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) {
        return *this;
    }
    return DateTime(ticks_ - OffsetTicksAtLocal(ticks_), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) {
        return *this;
    }
    return DateTime(ticks_ + OffsetTicksAtUtc(ticks_), DateTimeKind::Local);
}

std::int64_t DateTime::ToBinary() const {
    if (kind_ != DateTimeKind::Local) {
        return ticks_ | (static_cast<std::int64_t>(kind_) << kKindShift);
    }
    std::int64_t utc = ticks_ - OffsetTicksAtLocal(ticks_);
    if (utc < 0) {
        utc += kTicksCeiling;
    }
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(utc) | kLocalMask);
}

DateTime DateTime::FromBinary(std::int64_t data) {
    std::int64_t ticks = data & kTicksMask;
    if ((static_cast<std::uint64_t>(data) & kLocalMask) == 0) {
        if (ticks > kMaxTicks) {
            throw std::invalid_argument(
                "The binary data must result in a DateTime with ticks between "
                "DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
        }
        return DateTime(ticks, static_cast<DateTimeKind>(data >> kKindShift));
    }
    if (ticks > kTicksCeiling - TimeSpan::kTicksPerDay) {
        ticks -= kTicksCeiling;
    }
    // Outside the calendar the offset of its nearest end is used.
    const std::int64_t offsetMoment = ticks < 0 ? 0 : (ticks > kMaxTicks ? kMaxTicks : ticks);
    ticks += OffsetTicksAtUtc(offsetMoment);
    if (ticks < 0) {
        ticks += TimeSpan::kTicksPerDay;
    }
    if (ticks > kMaxTicks || ticks < 0) {
        throw std::invalid_argument(
            "The binary data must result in a DateTime with ticks between "
            "DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
    }
    return DateTime(ticks, DateTimeKind::Local);
}

int DateTime::Year() const {
    return static_cast<int>(CivilDate(ticks_).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CivilDate(ticks_).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CivilDate(ticks_).day()));
}

}  // namespace engine
