#pragma once

// Small pieces shared by the screen templates built in code.

#include <string>

#include <glm/glm.hpp>

namespace engine {
class Button;
class Canvas;
class GameObject;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace TemplateUi {

// A colour from its 0xRRGGBB form, as the style notes give them.
constexpr glm::vec4 Rgb(unsigned hex, float alpha = 1.f) {
    return {((hex >> 16) & 0xFF) / 255.f, ((hex >> 8) & 0xFF) / 255.f, (hex & 0xFF) / 255.f, alpha};
}

// Gives `object` a rect transform that fills its parent.
engine::RectTransform* Stretched(engine::GameObject& object);

// Anchors `object`'s rect transform (made when it has none) at one point of its parent.
engine::RectTransform* Placed(engine::GameObject& object, const glm::vec2& anchor, const glm::vec2& pivot,
                              const glm::vec2& position, const glm::vec2& size);

// A screen-space canvas scaled from the 1920 x 1080 reference, half width and half height.
engine::Canvas* ScreenCanvas(const std::string& name, engine::Transform* parent, int sortingOrder);

// A text that fills `object`, which has its rect transform already; it lets taps through.
engine::Text* FillText(engine::GameObject& object, const std::string& text, float size,
                       const glm::vec4& colour);

// A rounded button with a centred caption on a new child of parent; the caller places it (Placed).
engine::Button* CaptionButton(engine::Transform& parent, const std::string& name, const std::string& caption,
                              const glm::vec4& fill, const glm::vec4& textColour);

}  // namespace TemplateUi
