#pragma once

// Small pieces shared by the screen templates built in code.

#include <glm/glm.hpp>

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace TemplateUi {

// A colour from its 0xRRGGBB form, as the style notes give them.
constexpr glm::vec4 Rgb(unsigned hex, float alpha = 1.f) {
    return {((hex >> 16) & 0xFF) / 255.f, ((hex >> 8) & 0xFF) / 255.f, (hex & 0xFF) / 255.f, alpha};
}

// Gives `object` a rect transform that fills its parent.
engine::RectTransform* Stretched(engine::GameObject& object);

// Gives `object` a rect transform of `size`, its pivot at `position` from one anchor point.
engine::RectTransform* Placed(engine::GameObject& object, const glm::vec2& anchor, const glm::vec2& pivot,
                              const glm::vec2& position, const glm::vec2& size);

}  // namespace TemplateUi
