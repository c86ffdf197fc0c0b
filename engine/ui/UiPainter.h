#pragma once

#include <span>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/ui/UiRect.h"

namespace engine {

// Where graphics draw themselves. Shapes are given in the element's own rect space (y up); the
// painter knows the element's placement on the screen. Colours are straight RGBA, 0..1.
class UiPainter {
public:
    virtual ~UiPainter() = default;

    virtual void DrawRect(const UiRect& rect, const glm::vec4& color, float cornerRadius) = 0;
    // `uv` is in texture space with (0, 0) at the image's lower-left. A key the texture lookup does
    // not know draws as a plain rectangle of the colour.
    virtual void DrawImage(const UiRect& rect, const UiRect& uv, const std::string& textureKey,
                           const glm::vec4& color) = 0;
    // A triangle fan around points[0]. `uvs` parallels `points`; an empty key draws untextured.
    virtual void DrawFan(std::span<const glm::vec2> points, std::span<const glm::vec2> uvs,
                         const std::string& textureKey, const glm::vec4& color) = 0;
    // One run of text in one face and size, its top-left corner at `topLeft`.
    virtual void DrawText(const glm::vec2& topLeft, float size, bool bold, const glm::vec4& color,
                          std::string_view text) = 0;
};

}  // namespace engine
