#pragma once

// Small pieces shared by the screen templates built in code.

#include <glm/glm.hpp>

#include "engine/ui/TextAnchor.h"

#include <string>

namespace Vantor::UIManager::Runtime {
class Layer;
}

namespace engine {
class Button;
class Canvas;
class GameObject;
class Image;
class Transform;
class RectTransform;
class Text;
}  // namespace engine

namespace TemplateUi {

// A colour from its 0xRRGGBB form, as the style notes give them.
constexpr glm::vec4 Rgb(unsigned hex, float alpha = 1.f) {
    return {((hex >> 16) & 0xFF) / 255.f, ((hex >> 8) & 0xFF) / 255.f, (hex & 0xFF) / 255.f, alpha};
}

// A screen canvas scaled from the 1920 x 1080 reference, matching width and height half and half.
engine::Canvas* ScreenCanvas(const std::string& name, engine::Transform* parent, int sortingOrder);

// Makes `root` a popup screen's root: it fills its parent, is a canvas scaled like ScreenCanvas and
// carries the popup layer that sorts it among the open screens.
Vantor::UIManager::Runtime::Layer* PopupRoot(engine::GameObject& root);

// Gives `object` a rect transform that fills its parent.
engine::RectTransform* Stretched(engine::GameObject& object);

// Gives `object` a rect transform that fills its parent less the given margins.
engine::RectTransform* Inset(engine::GameObject& object, float left, float top, float right, float bottom);

// Gives `object` a rect transform of `size` anchored at one point of its parent (the one it has, or
// a new one).
engine::RectTransform* Rect(engine::GameObject& object, const glm::vec2& anchor, const glm::vec2& pivot,
                            const glm::vec2& position, const glm::vec2& size);

// A flat image of the colour on `object`, with rounded corners of `radius`.
engine::Image* Fill(engine::GameObject& object, unsigned colour, float radius = 0.f, float alpha = 1.f);

// A text on `object` that takes no taps.
engine::Text* Label(engine::GameObject& object, float size, const glm::vec4& colour = Rgb(0xFFFFFF),
                    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);

// A centred label reading `text` on `object`, which has its rect transform already.
engine::Text* FillText(engine::GameObject& object, const std::string& text, float size,
                       const glm::vec4& colour);

// A text of `size` (reference pixels) placed at `position` from the centre of `parent`, on a new child.
engine::Text* TextAt(engine::GameObject& parent, const char* name, const glm::vec2& position,
                     const glm::vec2& size, float fontSize, unsigned colour, bool bold,
                     engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);

// A popup screen's frame on `root`: the popup root with its scale visual, the dim backdrop, the
// white panel of `panelSize` centred, its blue header band of `headerHeight` with the title and a
// close button at its right.
struct DialogFrame {
    engine::GameObject* panel = nullptr;
    engine::GameObject* header = nullptr;
    engine::Button* closeButton = nullptr;
};
DialogFrame Dialog(engine::GameObject& root, const glm::vec2& panelSize, float headerHeight,
                   const char* title, const char* panelName, const char* closeName);

// A rounded button with a centred caption on a new child of parent; the caller places it (Rect).
engine::Button* CaptionButton(engine::Transform& parent, const std::string& name, const std::string& caption,
                              const glm::vec4& fill, const glm::vec4& textColour);

// A scrolling grid of cards on `page`: a masked viewport over a content of `contentHeight` that lays
// its children out in `columns`. Returns the content.
engine::RectTransform* CardGrid(engine::GameObject& page, int columns, const glm::vec2& cell,
                                const glm::vec2& spacing, float contentHeight);

// A label on a new child of `parent`, of `size` at `position` from the `anchor` point.
engine::Text* TextAt(engine::GameObject& parent, const char* name, const glm::vec2& anchor,
                     const glm::vec2& position, const glm::vec2& size, float fontSize, unsigned colour,
                     bool bold = false, engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);

}  // namespace TemplateUi
