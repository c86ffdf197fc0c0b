#include "engine/core/TimeSpan.h"

#include <cmath>
#include <stdexcept>

namespace engine {

TimeSpan TimeSpan::FromUnits(double value, std::int64_t ticksPerUnit) {
    const double ticks = std::round(value * static_cast<double>(ticksPerUnit));
    // 2^63: the first value a signed 64-bit count cannot hold.
    constexpr double kLimit = 9223372036854775808.0;
    if (!std::isfinite(ticks) || ticks >= kLimit || ticks < -kLimit) {
        throw std::overflow_error("TimeSpan overflowed because the duration is too long.");
    }
    return TimeSpan(static_cast<std::int64_t>(ticks));
}

}  // namespace engine
