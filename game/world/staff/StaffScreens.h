#pragma once

#include "engine/core/Log.h"
#include "game/framework/statics/StaticSlot.h"

class AutoCashier;

// The staff's screens, answered by the interface the game installs at start-up: a tapped candidate
// opens the hiring screen with itself as the candidate.
class StaffScreens {
public:
    StaffScreens() = delete;

    // Opens the hiring screen for the candidate; false when it cannot.
    static constinit inline framework::StaticSlot<bool (*)(AutoCashier& candidate)> hiringScreen;

    // False, with the reason logged, while no interface answers.
    static bool ShowHiringScreen(AutoCashier& candidate) {
        if (bool (*show)(AutoCashier&) = hiringScreen.Get()) {
            return show(candidate);
        }
        engine::Log::Warning("StaffScreens: no hiring screen to open");
        return false;
    }
};
