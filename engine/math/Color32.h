#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/math/Color.h"

namespace engine {

// A colour with one byte a channel.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    // Each channel clamped to 0..1 and rounded to the nearest of the 256 steps.
    static Color32 From(const Color& color) {
        const auto channel = [](float value) {
            return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.f, 1.f) * 255.f));
        };
        return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
    }
    Color ToColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }

    friend bool operator==(const Color32&, const Color32&) = default;
};

}  // namespace engine
