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

}  // namespace TemplateUi
