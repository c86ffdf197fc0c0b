#pragma once

#include <chrono>
#include <cstdint>
#include <ratio>

#include "engine/core/SystemClock.h"

// The stored form of a date and time: a signed 64-bit number whose bits 0 to 61 count 100-nanosecond
// ticks since 0001-01-01 00:00 and whose bits 62 and 63 hold the kind (0 unspecified, 1 UTC, 2 local).
// A local time is stored as the UTC moment it stands for, converted with the device's offset at that
// moment, and read back with the offset in force at that moment. Local times come from the injectable
// engine::SystemClock.
class DateTimeBinary {
public:
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    using LocalTime = std::chrono::local_time<Ticks>;
    using UtcTime = std::chrono::sys_time<Ticks>;

    enum class Kind { Unspecified = 0, Utc = 1, Local = 2 };

    // The device's local time now.
    static LocalTime Now();
    static LocalTime ToLocal(UtcTime utc);
    static UtcTime ToUtc(LocalTime local);

    // A local time in its stored form, of kind Local.
    static std::int64_t ToBinary(LocalTime local);
    // The local time a stored value stands for: UTC and local kinds are converted to local time, an
    // unspecified one is taken as a local time as it stands.
    static LocalTime FromBinary(std::int64_t binary);
};
