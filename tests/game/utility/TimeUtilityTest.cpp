#include <chrono>
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"
#include "game/GameTestWorld.h"
#include "game/utility/TimeUtility.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

struct FormatCase {
    const char* name;
    TimeSpan span;
    const char* text;
};

class TimeUtilityFormatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(TimeUtilityFormatTest, ShowsDaysElseHoursAndMinutesElseMinutesAndSeconds) {
    EXPECT_EQ(TimeUtility::Format(GetParam().span), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TimeUtilityFormatTest,
    ::testing::Values(FormatCase{"NinetySeconds", TimeSpan(0, 0, 90), "01:30"},
                      FormatCase{"FourMinutesNine", TimeSpan(0, 4, 9), "04:09"},
                      FormatCase{"JustUnderAnHour", TimeSpan(0, 59, 59), "59:59"},
                      FormatCase{"TwoHoursFive", TimeSpan(2, 5, 0), "2H:05"},
                      FormatCase{"TwentyThreeHours", TimeSpan(23, 59, 59), "23H:59"},
                      FormatCase{"OneDayThreeHours", TimeSpan(1, 3, 0, 0), "1D"},
                      FormatCase{"TwoPointNineDaysRoundDown", TimeSpan::FromDays(2.9), "2D"},
                      // Not more than a day, and its hours part is 0.
                      FormatCase{"ExactlyOneDay", TimeSpan(24, 0, 0), "00:00"},
                      FormatCase{"Zero", TimeSpan(), "00:00"}),
    [](const ::testing::TestParamInfo<FormatCase>& info) { return std::string(info.param.name); });

class TimeUtilityTest : public testing_support::GameTestWorld {
protected:
    // 2024-03-10 12:00 UTC.
    static engine::SystemTimePoint Noon() {
        return std::chrono::sys_days(std::chrono::year(2024) / 3 / 10) + std::chrono::hours(12);
    }
};

TEST_F(TimeUtilityTest, NowIsTheDeviceLocalTimeAndItsStampIsStoredAsUtc) {
    Clock().SetNow(Noon());
    Clock().SetOffset(std::chrono::hours(2));

    const DateTime now = TimeUtility::GetDateTimeNow();
    EXPECT_EQ(now.Kind(), DateTimeKind::Local);
    EXPECT_EQ(now.Hour(), 14);
    EXPECT_EQ(now.Day(), 10);

    const std::int64_t stamp = TimeUtility::GetTimeStampNow();
    EXPECT_LT(stamp, 0) << "kind 2 (local) sets bit 63";
    EXPECT_EQ(stamp & 0x3FFF'FFFF'FFFF'FFFF, DateTime(2024, 3, 10, 12, 0, 0).Ticks()) << "the ticks hold UTC";
}

TEST_F(TimeUtilityTest, LocalStampIsReadBackWithTheOffsetInForceWhenRead) {
    Clock().SetNow(Noon());
    Clock().SetOffset(std::chrono::hours(2));
    const std::int64_t stamp = TimeUtility::GetTimeStampNow();

    // The device moved two zones west since.
    Clock().SetOffset(std::chrono::hours(0));
    const DateTime read = TimeUtility::GetLocalFromUnixTimeMilliseconds(stamp);
    EXPECT_EQ(read.Kind(), DateTimeKind::Local);
    EXPECT_EQ(read, DateTime(2024, 3, 10, 12, 0, 0));
}

TEST_F(TimeUtilityTest, UnspecifiedAndUtcStampsKeepTheirTicksAndKind) {
    Clock().SetOffset(std::chrono::hours(5));
    const DateTime gameTime(1, 1, 3, 9, 30, 0);
    const std::int64_t gameStamp = TimeUtility::GetConvertedFromDateTime(gameTime);
    EXPECT_EQ(gameStamp, gameTime.Ticks()) << "kind 0 leaves the top bits clear";
    EXPECT_EQ(TimeUtility::GetLocalFromUnixTimeMilliseconds(gameStamp).Kind(), DateTimeKind::Unspecified);
    EXPECT_EQ(TimeUtility::GetLocalFromUnixTimeMilliseconds(gameStamp), gameTime);

    const DateTime utc(2030, 12, 31, 23, 59, 59, DateTimeKind::Utc);
    const std::int64_t utcStamp = TimeUtility::GetConvertedFromDateTime(utc);
    EXPECT_EQ(utcStamp >> 62, 1);
    EXPECT_EQ(TimeUtility::GetLocalFromUnixTimeMilliseconds(utcStamp), utc);
    EXPECT_EQ(TimeUtility::GetLocalFromUnixTimeMilliseconds(utcStamp).Kind(), DateTimeKind::Utc);
}

TEST_F(TimeUtilityTest, MidnightKeepsTheLocalCalendarDateAndIsUnspecified) {
    // 23:30 UTC is already the next day at +2.
    Clock().SetNow(std::chrono::sys_days(std::chrono::year(2024) / 3 / 10) +
                   std::chrono::minutes(23 * 60 + 30));
    Clock().SetOffset(std::chrono::hours(2));

    const std::int64_t midnight = TimeUtility::GetTodayTimeStampMidnight();
    EXPECT_EQ(midnight, DateTime(2024, 3, 11).Ticks());
    EXPECT_EQ(TimeUtility::GetLocalFromUnixTimeMilliseconds(midnight).Kind(), DateTimeKind::Unspecified);
}

TEST_F(TimeUtilityTest, AStampPastTheCalendarIsHeldAtItsEnd) {
    // Kind 0 with ticks past 9999-12-31: a damaged stamp reads as the last moment, never a crash.
    EXPECT_EQ(TimeUtility::GetLocalFromUnixTimeMilliseconds(DateTime::MaxTicks + 1), DateTime::MaxValue);
}

}  // namespace
