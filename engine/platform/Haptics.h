#pragma once

#include <array>
#include <cstddef>

namespace engine {

enum class HapticImpact {
    Light = 0,
    Medium = 1,
    Heavy = 2,
};

// The phone's haptic feedback: one short impact of a strength. A desktop has no motor, so every
// impact is counted instead, which is what tests and the headless game read back.
class Haptics {
public:
    static void Play(HapticImpact impact);

    static std::size_t PlayedCount(HapticImpact impact);
    static std::size_t PlayedCount();
    static void ResetCounts();

private:
    static std::array<std::size_t, 3>& Counts();
};

}  // namespace engine
