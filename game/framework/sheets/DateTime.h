#pragma once

#include <chrono>
#include <cstdint>
#include <ratio>
#include <string>
#include <string_view>

#include "engine/serial/JsonFwd.h"

namespace BrasselSheets::Extension {

// A date and time of a cell: 100-nanosecond ticks on the system clock's calendar. The zero date,
// 0001-01-01 00:00, is what a cell that does not parse gives.
using DateTime = std::chrono::time_point<std::chrono::system_clock,
                                         std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>;

constexpr DateTime kZeroDate =
    std::chrono::time_point_cast<DateTime::duration>(std::chrono::sys_days(std::chrono::year(1) / 1 / 1));

// "yyyy-MM-dd", "yyyy/MM/dd" or "MM/dd/yyyy", optionally followed (after a blank or "T") by "HH:mm",
// "HH:mm:ss" or "HH:mm:ss.f" with up to seven decimals; white space around is allowed. False, with
// `value` untouched, for anything else, including dates that do not exist.
bool TryParseDateTime(std::string_view text, DateTime& value);
// "yyyy-MM-ddTHH:mm:ss", with ".fffffff" when the ticks below a second are not zero.
std::string DateTimeText(DateTime value);

}  // namespace BrasselSheets::Extension

// Stored as its text.
template <>
struct engine::JsonCodec<BrasselSheets::Extension::DateTime> {
    static void Write(Json& out, const BrasselSheets::Extension::DateTime& value);
    static void Read(const Json& in, BrasselSheets::Extension::DateTime& value);
};
