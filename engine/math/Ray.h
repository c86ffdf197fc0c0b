#pragma once

#include <glm/glm.hpp>

namespace engine {

// A half-line; the direction is kept normalised.
struct Ray {
    Ray() = default;
    Ray(const glm::vec3& origin, const glm::vec3& direction)
        : origin(origin),
          direction(glm::length(direction) > 0.f ? glm::normalize(direction) : glm::vec3(0, 0, 1)) {}

    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }

    glm::vec3 origin{0.f};
    glm::vec3 direction{0.f, 0.f, 1.f};
};

}  // namespace engine
