/*
 * Converts a fractional count of a unit to whole ticks, dealing with NaN and out-of-range values
 * first because casting those to an integer is undefined.
 */
#include "engine/text/TimeSpan.h"

#include <cmath>
#include <limits>

namespace engine {

TimeSpan TimeSpan::FromUnits(double count, std::int64_t ticksPerUnit) {
    const double ticks = std::round(count * static_cast<double>(ticksPerUnit));
    if (std::isnan(ticks)) {
        return TimeSpan();
    }
    // 2^63 itself is the first double past the range.
    constexpr double kLimit = 9223372036854775808.0;
    if (ticks >= kLimit) {
        return TimeSpan(std::numeric_limits<std::int64_t>::max());
    }
    // -2^63 itself fits, so only values below it are clamped.
    if (ticks < -kLimit) {
        return TimeSpan(std::numeric_limits<std::int64_t>::min());
    }
    return TimeSpan(static_cast<std::int64_t>(ticks));
}

}  // namespace engine
