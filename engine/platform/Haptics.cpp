#include "engine/platform/Haptics.h"

namespace engine {

std::array<std::size_t, 3>& Haptics::Counts() {
    static std::array<std::size_t, 3> counts{};
    return counts;
}

void Haptics::Play(HapticImpact impact) {
    ++Counts().at(static_cast<std::size_t>(impact));
}

std::size_t Haptics::PlayedCount(HapticImpact impact) {
    return Counts().at(static_cast<std::size_t>(impact));
}

std::size_t Haptics::PlayedCount() {
    const auto& counts = Counts();
    return counts[0] + counts[1] + counts[2];
}

void Haptics::ResetCounts() {
    Counts().fill(0);
}

}  // namespace engine
