#pragma once

#include <cstdint>
#include <string>

#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"

// Time stamps and countdown texts. A time stamp is a date-time in its 64-bit stored form (ticks in
// bits 0 to 61, the kind in bits 62 and 63; local times stored as UTC, see engine::DateTime).
class TimeUtility {
public:
    TimeUtility() = delete;

    // The device's local time.
    static engine::DateTime GetDateTimeNow();
    static std::int64_t GetTimeStampNow();
    static std::int64_t GetConvertedFromDateTime(const engine::DateTime& dateTime);
    // Despite its name it reads a time stamp as above, not Unix milliseconds. It never throws: ticks
    // past either end of the calendar are held at that end, and kind 3 reads as local.
    static engine::DateTime GetLocalFromUnixTimeMilliseconds(std::int64_t timestamp);
    // 00:00 of the same calendar date, of kind unspecified.
    static std::int64_t GetTimeStampMidnight(std::int64_t timestamp);
    static std::int64_t GetTodayTimeStampMidnight();

    // More than a day: "2D" (whole days); else with hours: "3H:05"; else "04:09" (minutes and
    // seconds). The parts are the span's own components, not totals, so exactly 24 h gives "00:00".
    static std::string Format(const engine::TimeSpan& timeSpan);
};
