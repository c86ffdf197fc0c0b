#pragma once

// The state of the ad network that every unit follows.

enum class AdsState {
    None = 0,
    Initialized = 1,
    Skip = 2,
};
