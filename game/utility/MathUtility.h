#pragma once

#include <glm/glm.hpp>

class MathUtility {
public:
    MathUtility() = delete;

    // A point of the box of that size centred on the origin, each coordinate drawn uniformly from
    // -size/2 to +size/2, both ends included.
    static glm::vec3 RandomInsideBox(const glm::vec3& boxSize);
};
