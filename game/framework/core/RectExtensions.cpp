#include "game/framework/core/RectExtensions.h"

namespace Vantor::Core::Runtime {

engine::Rect RectExtensions::WorldRect(const engine::RectTransform& rectTransform) {
    const auto corners = rectTransform.GetWorldCorners();
    const glm::vec3& lowerLeft = corners[0];
    const glm::vec3& upperRight = corners[2];
    return {lowerLeft.x, lowerLeft.y, upperRight.x - lowerLeft.x, upperRight.y - lowerLeft.y};
}

}  // namespace Vantor::Core::Runtime
