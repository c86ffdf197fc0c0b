#pragma once

#include <cstdint>

namespace engine {

// The clocks of the frame loop. Game time is scaled; unscaled time follows the real clock.
struct TimeState {
    double time = 0.0;
    double unscaledTime = 0.0;
    double fixedTime = 0.0;
    double realtimeSinceStartup = 0.0;
    float deltaTime = 0.f;
    float unscaledDeltaTime = 0.f;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1.f;
    // A long hitch is cut to this, so the physics does not run hundreds of steps to catch up.
    float maximumDeltaTime = 1.f / 3.f;
    std::int64_t frameCount = 0;
    int targetFrameRate = -1;
    bool inFixedStep = false;
};

}  // namespace engine
