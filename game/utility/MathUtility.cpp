#include "game/utility/MathUtility.h"

#include "engine/core/Random.h"

glm::vec3 MathUtility::RandomInsideBox(const glm::vec3& boxSize) {
    const glm::vec3 half = boxSize * 0.5f;
    const float x = engine::Random::Range(-half.x, half.x);
    const float y = engine::Random::Range(-half.y, half.y);
    const float z = engine::Random::Range(-half.z, half.z);
    return {x, y, z};
}
