#include "engine/nav/NavBox.h"

namespace engine {

std::array<glm::vec3, 8> NavBox::Corners() const {
    const glm::vec3 half = size * 0.5f;
    std::array<glm::vec3, 8> corners;
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 local((i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y,
                              (i & 4) ? half.z : -half.z);
        corners[static_cast<std::size_t>(i)] = center + rotation * local;
    }
    return corners;
}

glm::vec3 NavBox::Min() const {
    glm::vec3 result = center;
    for (const glm::vec3& corner : Corners()) {
        result = glm::min(result, corner);
    }
    return result;
}

glm::vec3 NavBox::Max() const {
    glm::vec3 result = center;
    for (const glm::vec3& corner : Corners()) {
        result = glm::max(result, corner);
    }
    return result;
}

}  // namespace engine
