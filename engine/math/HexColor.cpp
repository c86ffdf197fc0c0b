#include "engine/math/HexColor.h"

#include <cstdint>

namespace engine {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

}  // namespace

std::optional<glm::u8vec4> ParseHexColor(std::string_view digits) {
    if (digits.size() != 6 && digits.size() != 8) {
        return std::nullopt;
    }
    glm::u8vec4 colour{0, 0, 0, 255};
    for (std::size_t channel = 0; channel < digits.size() / 2; ++channel) {
        const int high = HexDigit(digits[channel * 2]);
        const int low = HexDigit(digits[channel * 2 + 1]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        colour[static_cast<glm::length_t>(channel)] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return colour;
}

}  // namespace engine
