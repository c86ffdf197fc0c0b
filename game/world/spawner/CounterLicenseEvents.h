#pragma once

#include "game/world/clock/ListenerList.h"

// Raised by the upgrade shop's counter list after a counter licence is bought and stored, so the
// new counter level can be read by the listeners.
struct CounterLicenseEvents {
    static inline ListenerList<> OnBoughtCounterLicense;
};
