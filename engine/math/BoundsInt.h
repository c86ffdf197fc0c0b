#pragma once

#include <glm/glm.hpp>

namespace engine {

// A box of whole grid cells by its minimum corner and its size.
struct BoundsInt {
    glm::ivec3 position{0};
    glm::ivec3 size{0};

    friend bool operator==(const BoundsInt&, const BoundsInt&) = default;
};

}  // namespace engine
