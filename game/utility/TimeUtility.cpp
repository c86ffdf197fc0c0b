#include "game/utility/TimeUtility.h"

#include "engine/text/NumberFormat.h"

engine::DateTime TimeUtility::GetDateTimeNow() {
    return engine::DateTime::Now();
}

std::int64_t TimeUtility::GetTimeStampNow() {
    return GetConvertedFromDateTime(GetDateTimeNow());
}

std::int64_t TimeUtility::GetConvertedFromDateTime(const engine::DateTime& dateTime) {
    return dateTime.ToBinary();
}

engine::DateTime TimeUtility::GetLocalFromUnixTimeMilliseconds(std::int64_t timestamp) {
    return engine::DateTime::FromBinary(timestamp);
}

std::int64_t TimeUtility::GetTimeStampMidnight(std::int64_t timestamp) {
    const engine::DateTime date = GetLocalFromUnixTimeMilliseconds(timestamp).Date();
    return GetConvertedFromDateTime(engine::DateTime(date.Ticks(), engine::DateTimeKind::Unspecified));
}

std::int64_t TimeUtility::GetTodayTimeStampMidnight() {
    return GetTimeStampMidnight(GetTimeStampNow());
}

std::string TimeUtility::Format(const engine::TimeSpan& timeSpan) {
    if (timeSpan.TotalDays() > 1.0) {
        return engine::NumberFormat::Composite("{0}D", timeSpan.Days());
    }
    if (timeSpan.Hours() > 0) {
        return engine::NumberFormat::Composite("{0}H:{1:00}", timeSpan.Hours(), timeSpan.Minutes());
    }
    return engine::NumberFormat::Composite("{0:00}:{1:00}", timeSpan.Minutes(), timeSpan.Seconds());
}
