#pragma once

#include <string>

// The number format of the player's device, from the user's locale, for the numbers the game shows.
class DeviceNumberFormat {
public:
    DeviceNumberFormat() = delete;

    // The locale that governs numbers: LC_ALL, else LC_NUMERIC, else LANG (the first one set and not
    // empty); "C" when none is.
    static std::string LocaleName();
    // Makes the locale's number format the one money and counts are shown in. A locale the system
    // does not have leaves the invariant format, with a log line.
    static void Apply();
};
