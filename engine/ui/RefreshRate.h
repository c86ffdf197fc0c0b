#pragma once

#include <cstdint>

namespace engine {

// A display's refresh rate as the ratio the display reports, e.g. 60000 / 1001 for 59.94 Hz.
struct RefreshRate {
    std::uint32_t numerator = 60;
    std::uint32_t denominator = 1;

    double Value() const { return static_cast<double>(numerator) / static_cast<double>(denominator); }
};

}  // namespace engine
