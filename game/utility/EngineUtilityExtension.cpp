#include "game/utility/EngineUtilityExtension.h"

glm::vec3 EngineUtilityExtension::GetProjectedNormalizedDirection(const glm::vec3& direction,
                                                                  Utility::PlaneEnum axis) {
    glm::vec3 projected = direction;
    switch (axis) {
        case Utility::PlaneEnum::Oxy:
            projected.z = 0.f;
            break;
        case Utility::PlaneEnum::Oxz:
            projected.y = 0.f;
            break;
        case Utility::PlaneEnum::Oyz:
            projected.x = 0.f;
            break;
    }
    const float length = glm::length(projected);
    return length <= 0.00001f ? glm::vec3(0.f) : projected / length;
}
