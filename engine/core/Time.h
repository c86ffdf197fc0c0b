#pragma once

#include <cstdint>

namespace engine {

// The frame clocks of the running engine.
class Time {
public:
    // Inside a fixed step these answer the fixed step's values.
    static float DeltaTime();
    static double CurrentTime();
    static float UnscaledDeltaTime();
    static double UnscaledTime();
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static double FixedTime();
    static double RealtimeSinceStartup();
    static std::int64_t FrameCount();
    static float TimeScale();
    static void SetTimeScale(float scale);
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    static bool InFixedTimeStep();
};

}  // namespace engine
