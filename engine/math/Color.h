#pragma once

namespace engine {

// A colour with float channels, 0..1 in normal use.
struct Color {
    float r = 0.f;
    float g = 0.f;
    float b = 0.f;
    float a = 0.f;

    friend bool operator==(const Color&, const Color&) = default;
};

}  // namespace engine
