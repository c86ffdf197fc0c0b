#include "game/data/currency/DateTimeBinary.h"

#include <algorithm>

namespace {

using Ticks = DateTimeBinary::Ticks;
using UtcTime = DateTimeBinary::UtcTime;

constexpr std::uint64_t kTicksMask = (std::uint64_t{1} << 62) - 1;
constexpr int kKindShift = 62;

// 0001-01-01 00:00 UTC, where the ticks count from.
constexpr UtcTime kTicksEpoch{std::chrono::sys_days{std::chrono::year{1} / 1 / 1}};

// The device's offset at a moment. The system clock spans only a few centuries, so a stored moment
// outside them (an old or damaged value) is asked about at the nearest moment it can name.
std::chrono::seconds OffsetAt(UtcTime moment) {
    using System = engine::SystemTimePoint;
    const UtcTime earliest = std::chrono::time_point_cast<Ticks>(System::min());
    const UtcTime latest = std::chrono::time_point_cast<Ticks>(System::max());
    const UtcTime inRange = std::clamp(moment, earliest, latest);
    return engine::SystemClock::UtcOffsetAt(std::chrono::time_point_cast<System::duration>(inRange));
}

}  // namespace

DateTimeBinary::LocalTime DateTimeBinary::Now() {
    return ToLocal(std::chrono::time_point_cast<Ticks>(engine::SystemClock::Now()));
}

DateTimeBinary::LocalTime DateTimeBinary::ToLocal(UtcTime utc) {
    return LocalTime{(utc + OffsetAt(utc)).time_since_epoch()};
}

DateTimeBinary::UtcTime DateTimeBinary::ToUtc(LocalTime local) {
    const UtcTime asUtc{local.time_since_epoch()};
    // The offset of the moment itself, found from a first guess (they differ only near a clock change).
    return asUtc - OffsetAt(asUtc - OffsetAt(asUtc));
}

std::int64_t DateTimeBinary::ToBinary(LocalTime local) {
    const auto ticks = static_cast<std::uint64_t>((ToUtc(local) - kTicksEpoch).count()) & kTicksMask;
    return static_cast<std::int64_t>(ticks | (static_cast<std::uint64_t>(Kind::Local) << kKindShift));
}

DateTimeBinary::LocalTime DateTimeBinary::FromBinary(std::int64_t binary) {
    const auto bits = static_cast<std::uint64_t>(binary);
    const auto kind = static_cast<Kind>(bits >> kKindShift);
    const UtcTime moment = kTicksEpoch + Ticks(static_cast<std::int64_t>(bits & kTicksMask));
    if (kind == Kind::Unspecified) {
        return LocalTime{moment.time_since_epoch()};
    }
    return ToLocal(moment);
}
