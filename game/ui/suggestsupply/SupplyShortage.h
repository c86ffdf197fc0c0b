#pragma once

// What an energy or diamond shortage does wherever it happens: the error toast, then the top-up
// screen of that resource on top of the others.

#include <string>

#include "engine/core/Component.h"

class SupplyShortage {
public:
    SupplyShortage() = delete;

    // An empty toast shows none (the delivery speed-up opens the screen silently). A screen that
    // is open already is brought to the top, stacked once. False, with the reason logged, when the
    // scene cannot have the screen.
    static bool ShowOutOfEnergy(const std::string& toast = {});
    static bool ShowOutOfDiamond(const std::string& toast = {});

private:
    static bool ShowOnTop(engine::Component* screen, const std::string& toast);
};
