#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/RandomSource.h"

namespace engine {

// The one source of randomness of the game.
class Random {
public:
    static void InitState(std::uint64_t seed);
    // Returns the previous source.
    static std::shared_ptr<RandomSource> SetSource(std::shared_ptr<RandomSource> source);
    static RandomSource& Source();

    static int Range(int minInclusive, int maxExclusive) {
        return Source().Range(minInclusive, maxExclusive);
    }
    static float Range(float minInclusive, float maxInclusive) {
        return Source().Range(minInclusive, maxInclusive);
    }
    static float Value() { return Range(0.f, 1.f); }
    static glm::vec2 InsideUnitCircle();
    static glm::vec3 InsideUnitSphere();
    static glm::vec3 OnUnitSphere();

    template <class T>
    static const T& Element(const std::vector<T>& items) {
        if (items.empty()) {
            throw std::out_of_range("Random::Element of an empty list");
        }
        return items[static_cast<std::size_t>(Range(0, static_cast<int>(items.size())))];
    }
};

}  // namespace engine
