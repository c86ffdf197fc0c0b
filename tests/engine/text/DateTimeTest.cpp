#include "engine/text/DateTime.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>
#include <memory>

#include "engine/core/ManualSystemClock.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;
using namespace std::chrono_literals;

constexpr std::int64_t kUtcBit = std::int64_t{1} << 62;

class DateTimeTest : public testing::Test {
protected:
    // 2026-01-01 12:00 UTC.
    DateTimeTest()
        : clock_(std::make_shared<engine::ManualSystemClock>(engine::SystemTimePoint(1'767'268'800s), 2h)),
          previous_(engine::SystemClock::SetSource(clock_)) {}
    ~DateTimeTest() override { engine::SystemClock::SetSource(previous_); }

    engine::ManualSystemClock& Clock() { return *clock_; }

private:
    std::shared_ptr<engine::ManualSystemClock> clock_;
    std::shared_ptr<engine::SystemClockSource> previous_;
};

TEST_F(DateTimeTest, CalendarFieldsAndTicks) {
    const DateTime leapDay(2024, 2, 29, 13, 45, 30);
    EXPECT_EQ(leapDay.Year(), 2024);
    EXPECT_EQ(leapDay.Month(), 2);
    EXPECT_EQ(leapDay.Day(), 29);
    EXPECT_EQ(leapDay.Hour(), 13);
    EXPECT_EQ(leapDay.Minute(), 45);
    EXPECT_EQ(leapDay.Second(), 30);
    EXPECT_EQ(leapDay.Date(), DateTime(2024, 2, 29));
    EXPECT_EQ(leapDay.AddDays(1).Month(), 3);

    EXPECT_EQ(DateTime(1, 1, 1, 9, 0, 0).Ticks(), 324'000'000'000);
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59).Ticks() + TimeSpan::TicksPerSecond - 1, DateTime::MaxTicks);
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime(2023, 1, 1, 24, 0, 0), std::out_of_range);
}

TEST_F(DateTimeTest, NowFollowsTheClockAndItsOffset) {
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2026, 1, 1, 12, 0, 0));
    EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::Now(), DateTime(2026, 1, 1, 14, 0, 0));
    EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
    Clock().Advance(90min);
    Clock().SetOffset(-5h);
    EXPECT_EQ(DateTime::Now(), DateTime(2026, 1, 1, 8, 30, 0));
    EXPECT_EQ(DateTime::Now() - DateTime::UtcNow(), TimeSpan(-5, 0, 0));
}

TEST_F(DateTimeTest, BinaryFormHoldsTheKindInTheTopBits) {
    const DateTime noon(2026, 1, 1, 12, 0, 0);
    const std::int64_t ticks = noon.Ticks();

    EXPECT_EQ(noon.ToBinary(), ticks);
    EXPECT_EQ(DateTime(ticks, DateTimeKind::Utc).ToBinary(), ticks | kUtcBit);
    // Local noon at UTC+2 is 10:00 UTC; bit 63 makes the number negative.
    const std::int64_t local = DateTime(ticks, DateTimeKind::Local).ToBinary();
    EXPECT_LT(local, 0);
    EXPECT_EQ(local & ~std::numeric_limits<std::int64_t>::min(), ticks - 2 * TimeSpan::TicksPerHour);

    for (DateTimeKind kind : {DateTimeKind::Unspecified, DateTimeKind::Utc, DateTimeKind::Local}) {
        const DateTime back = DateTime::FromBinary(DateTime(ticks, kind).ToBinary());
        EXPECT_EQ(back.Ticks(), ticks);
        EXPECT_EQ(back.Kind(), kind);
    }
}

TEST_F(DateTimeTest, LocalTimeIsReadWithTheOffsetInForceWhenRead) {
    const std::int64_t stored = DateTime(2026, 1, 1, 14, 0, 0, DateTimeKind::Local).ToBinary();
    Clock().SetOffset(-5h);
    const DateTime read = DateTime::FromBinary(stored);
    EXPECT_EQ(read, DateTime(2026, 1, 1, 7, 0, 0));
    EXPECT_EQ(read.Kind(), DateTimeKind::Local);

    // Unspecified and UTC values do not move.
    EXPECT_EQ(DateTime::FromBinary(DateTime(1, 1, 1, 9, 0, 0).ToBinary()), DateTime(1, 1, 1, 9, 0, 0));
    EXPECT_EQ(DateTime::FromBinary(DateTime(5, DateTimeKind::Utc).ToBinary()).Ticks(), 5);
}

// Across a change of offset a stored local time is read with today's offset, not the one it was
// written under, so local stamps keep measuring real time; writing it back returns the same number.
TEST_F(DateTimeTest, LocalTimeAcrossAChangeOfOffsetIsReadWithTheOffsetOfTheReading) {
    const engine::SystemTimePoint change(1'767'272'400s);  // 2026-01-01 13:00 UTC
    Clock().SetOffsetRule([change](engine::SystemTimePoint at) { return at < change ? 1h : 2h; });
    const std::int64_t stored = DateTime::Now().ToBinary();  // 13:00 local, 12:00 UTC

    Clock().Advance(2h);
    const DateTime read = DateTime::FromBinary(stored);
    EXPECT_EQ(read, DateTime(2026, 1, 1, 14, 0, 0));
    EXPECT_EQ(DateTime::Now() - read, TimeSpan(2, 0, 0));
    EXPECT_EQ(read.ToBinary(), stored);
}

// Stored numbers come from the save file and must never throw or leave the calendar.
TEST_F(DateTimeTest, EveryStoredNumberReadsAsAMomentOnTheCalendar) {
    // 01:00 local at UTC+2 is 23:00 of the day before 0001-01-01 in UTC: stored wrapped, read back.
    const DateTime early(1, 1, 1, 1, 0, 0, DateTimeKind::Local);
    EXPECT_EQ(DateTime::FromBinary(early.ToBinary()), early);

    for (std::int64_t data : {std::numeric_limits<std::int64_t>::min(), std::int64_t{-1},
                              std::numeric_limits<std::int64_t>::max(), std::int64_t{3} << 62}) {
        SCOPED_TRACE(data);
        const DateTime read = DateTime::FromBinary(data);
        EXPECT_GE(read.Ticks(), 0);
        EXPECT_LE(read.Ticks(), DateTime::MaxTicks);
    }
    EXPECT_EQ(DateTime::MaxValue + TimeSpan::FromDays(1), DateTime::MaxValue);
    EXPECT_EQ(DateTime::MinValue - TimeSpan(0, 0, 1), DateTime::MinValue);
    EXPECT_EQ(DateTime::MaxValue + TimeSpan(std::numeric_limits<std::int64_t>::max()), DateTime::MaxValue);
    EXPECT_EQ(TimeSpan::FromSeconds(std::numeric_limits<double>::infinity()).Ticks(),
              std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(TimeSpan::FromSeconds(std::numeric_limits<double>::quiet_NaN()).Ticks(), 0);
}

TEST(TimeSpanTest, PartsAndTotals) {
    const TimeSpan span(1, 2, 3, 4);
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 2);
    EXPECT_EQ(span.Minutes(), 3);
    EXPECT_EQ(span.Seconds(), 4);
    EXPECT_DOUBLE_EQ(span.TotalHours(), 26.0 + 3.0 / 60 + 4.0 / 3600);
    EXPECT_EQ((-span).Hours(), -2);
    EXPECT_EQ(TimeSpan::FromMilliseconds(1500).Seconds(), 1);
    EXPECT_EQ(TimeSpan::FromMilliseconds(1500).Milliseconds(), 500);
    EXPECT_EQ(TimeSpan::FromMinutes(1.5), TimeSpan(0, 1, 30));
}

}  // namespace
