#include "game/utility/startup/DeviceNumberFormat.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/text/Culture.h"

std::string DeviceNumberFormat::LocaleName() {
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) {
            return value;
        }
    }
    return "C";
}

void DeviceNumberFormat::Apply() {
    const std::string name = LocaleName();
    const auto culture = engine::Culture::FromSystemLocale(name);
    if (!culture) {
        engine::Log::Info("The locale '" + name + "' is not on this system: numbers are shown as 1,234.5");
        engine::Culture::SetDisplay(engine::Culture::Invariant());
        return;
    }
    engine::Culture::SetDisplay(*culture);
}
