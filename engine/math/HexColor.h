#pragma once

#include <optional>
#include <string_view>

#include <glm/glm.hpp>

namespace engine {

// "RRGGBB" or "RRGGBBAA" (no '#', either letter case) as bytes; alpha 255 when not given. Anything
// else is none.
std::optional<glm::u8vec4> ParseHexColor(std::string_view digits);

}  // namespace engine
