#include "game/framework/sheets/DateTime.h"

#include <charconv>
#include <cstdio>

#include "engine/serial/Json.h"
#include "engine/text/NumberParser.h"

namespace BrasselSheets::Extension {
namespace {

// Takes minDigits to maxDigits digits from the front of `text`.
bool TakeNumber(std::string_view& text, int minDigits, int maxDigits, int& value) {
    int digits = 0;
    value = 0;
    while (digits < maxDigits && digits < static_cast<int>(text.size()) && text[digits] >= '0' &&
           text[digits] <= '9') {
        value = value * 10 + (text[digits] - '0');
        ++digits;
    }
    if (digits < minDigits) {
        return false;
    }
    text.remove_prefix(static_cast<std::size_t>(digits));
    return true;
}

bool TakeChar(std::string_view& text, char c) {
    if (text.empty() || text.front() != c) {
        return false;
    }
    text.remove_prefix(1);
    return true;
}

bool TakeDate(std::string_view& text, std::chrono::year_month_day& date) {
    int first = 0;
    int month = 0;
    int day = 0;
    int year = 0;
    std::string_view rest = text;
    if (TakeNumber(rest, 4, 4, first) && (rest.starts_with('-') || rest.starts_with('/'))) {
        const char separator = rest.front();
        rest.remove_prefix(1);
        if (!TakeNumber(rest, 1, 2, month) || !TakeChar(rest, separator) || !TakeNumber(rest, 1, 2, day)) {
            return false;
        }
        year = first;
    } else {
        rest = text;
        if (!TakeNumber(rest, 1, 2, month) || !TakeChar(rest, '/') || !TakeNumber(rest, 1, 2, day) ||
            !TakeChar(rest, '/') || !TakeNumber(rest, 4, 4, year)) {
            return false;
        }
    }
    date = std::chrono::year(year) / month / day;
    if (year < 1 || !date.ok()) {
        return false;
    }
    text = rest;
    return true;
}

bool TakeTime(std::string_view& text, std::chrono::nanoseconds& time) {
    int hour = 0;
    int minute = 0;
    int second = 0;
    if (!TakeNumber(text, 1, 2, hour) || !TakeChar(text, ':') || !TakeNumber(text, 2, 2, minute)) {
        return false;
    }
    std::int64_t ticks = 0;
    if (TakeChar(text, ':')) {
        if (!TakeNumber(text, 2, 2, second)) {
            return false;
        }
        if (TakeChar(text, '.')) {
            int digits = 0;
            while (!text.empty() && text.front() >= '0' && text.front() <= '9' && digits < 7) {
                ticks = ticks * 10 + (text.front() - '0');
                text.remove_prefix(1);
                ++digits;
            }
            if (digits == 0) {
                return false;
            }
            for (; digits < 7; ++digits) {
                ticks *= 10;
            }
        }
    }
    if (hour > 23 || minute > 59 || second > 59) {
        return false;
    }
    time = std::chrono::hours(hour) + std::chrono::minutes(minute) + std::chrono::seconds(second) +
           std::chrono::nanoseconds(ticks * 100);
    return true;
}

}  // namespace

bool TryParseDateTime(std::string_view text, DateTime& value) {
    text = engine::NumberParser::Trim(text);
    std::chrono::year_month_day date;
    if (!TakeDate(text, date)) {
        return false;
    }
    std::chrono::nanoseconds time{0};
    if (!text.empty()) {
        if (text.front() != 'T' && text.front() != ' ') {
            return false;
        }
        text.remove_prefix(1);
        if (!TakeTime(text, time) || !text.empty()) {
            return false;
        }
    }
    value = std::chrono::time_point_cast<DateTime::duration>(std::chrono::sys_days(date)) +
            std::chrono::duration_cast<DateTime::duration>(time);
    return true;
}

std::string DateTimeText(DateTime value) {
    const auto days = std::chrono::floor<std::chrono::days>(value);
    const std::chrono::year_month_day date(days);
    const auto ticks = (value - days).count();
    const auto seconds = ticks / 10'000'000;
    const auto fraction = ticks % 10'000'000;
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02uT%02lld:%02lld:%02lld", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<long long>(seconds / 3600), static_cast<long long>(seconds / 60 % 60),
                  static_cast<long long>(seconds % 60));
    std::string text = buffer;
    if (fraction != 0) {
        std::snprintf(buffer, sizeof buffer, ".%07lld", static_cast<long long>(fraction));
        text += buffer;
    }
    return text;
}

}  // namespace BrasselSheets::Extension

void engine::JsonCodec<BrasselSheets::Extension::DateTime>::Write(
    Json& out, const BrasselSheets::Extension::DateTime& value) {
    out = BrasselSheets::Extension::DateTimeText(value);
}

void engine::JsonCodec<BrasselSheets::Extension::DateTime>::Read(const Json& in,
                                                                 BrasselSheets::Extension::DateTime& value) {
    detail::Expect(in.is_string(), in, "a date and time as text");
    if (!BrasselSheets::Extension::TryParseDateTime(in.get_ref<const std::string&>(), value)) {
        throw JsonReadError({}, "'" + in.get<std::string>() + "' is not a date and time");
    }
}
