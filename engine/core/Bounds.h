#pragma once

#include <glm/glm.hpp>

namespace engine {

// An axis-aligned box in world space, as a centre and half-size.
struct Bounds {
    Bounds() = default;
    Bounds(const glm::vec3& center, const glm::vec3& size) : center(center), extents(size * 0.5f) {}

    glm::vec3 Size() const { return extents * 2.f; }

    glm::vec3 center{0.f};
    glm::vec3 extents{0.f};

    friend bool operator==(const Bounds&, const Bounds&) = default;
};

}  // namespace engine
