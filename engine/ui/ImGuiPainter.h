#pragma once

#include <functional>
#include <string>

#include <imgui.h>
#include <glm/glm.hpp>

#include "engine/ui/UiPainter.h"

namespace engine {

class UiFonts;

// Paints into a Dear ImGui draw list. Shapes are emitted in the element's space scaled to pixels;
// when the element is only moved and uniformly scaled that is already the window, otherwise (rotated
// or stretched elements) the new vertices are mapped afterwards. Window space: origin top-left, y down.
class ImGuiPainter final : public UiPainter {
public:
    using TextureResolver = std::function<ImTextureID(const std::string& key)>;

    ImGuiPainter(ImDrawList& drawList, const UiFonts& fonts, const TextureResolver& resolver,
                 float screenHeight);

    // Where the next shapes go: from the element's rect space to UI screen space (y up).
    void SetTransform(const glm::mat4& localToScreen);
    // Clips to a rect of UI screen space; null clips to nothing but the screen.
    void SetClip(const UiRect* screenRect);
    // Leaves the draw list's clip stack as it found it.
    void Finish() { SetClip(nullptr); }

    void DrawRect(const UiRect& rect, const glm::vec4& color, float cornerRadius) override;
    void DrawImage(const UiRect& rect, const UiRect& uv, const std::string& textureKey,
                   const glm::vec4& color) override;
    void DrawFan(std::span<const glm::vec2> points, std::span<const glm::vec2> uvs,
                 const std::string& textureKey, const glm::vec4& color) override;
    void DrawText(const glm::vec2& topLeft, float size, bool bold, const glm::vec4& color,
                  std::string_view text) override;

private:
    ImVec2 Emit(const glm::vec2& local) const;
    ImTextureID Resolve(const std::string& key) const;
    // Maps the vertices added since `firstVertex` when emission space is not the window.
    void MapVertices(int firstVertex);

    ImDrawList& drawList_;
    const UiFonts& fonts_;
    const TextureResolver& resolver_;
    float screenHeight_;
    // local -> screen, as a 2D affine map: x' = a x + c y + tx, y' = b x + d y + ty (y up).
    float a_ = 1.f, b_ = 0.f, c_ = 0.f, d_ = 1.f, tx_ = 0.f, ty_ = 0.f;
    float scale_ = 1.f;
    bool direct_ = true;
    bool clipPushed_ = false;
};

}  // namespace engine
