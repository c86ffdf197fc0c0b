#pragma once

#include <functional>
#include <string>

#include <imgui.h>

#include "engine/render/RenderOverlay.h"
#include "engine/ui/UiDrawOrder.h"

namespace engine {

class UiSystem;

// Draws the UI over the scene: canvases in sorting order as Dear ImGui draw lists (rects, rounded
// rects, images, radial fills, text runs with inline sprites; masks as clip rects), rendered with
// ImGui's OpenGL 3 backend. Images name textures by key; the texture lookup turns a key into a GL
// texture id, and a key it does not know draws as a plain rect of the image's colour.
// It owns an ImGui context (sharing the process's UI font atlas). BuildDrawData needs no GL; the
// backend starts on the first Render, which needs a current GL 3.3 context, as does destroying a
// renderer that has rendered. It draws the UI of the engine it was made for and must not outlive it.
class UiRenderer final : public RenderOverlay {
public:
    using TextureResolver = std::function<ImTextureID(const std::string& key)>;

    explicit UiRenderer(UiSystem& ui);
    ~UiRenderer() override;
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    void SetTextureResolver(TextureResolver resolver) { resolver_ = std::move(resolver); }

    // Lays the UI out and builds this frame's draw lists, in window pixels (origin top-left) of the
    // Screen's size. Valid until the next build.
    ImDrawData& BuildDrawData();
    void Render(int framebufferWidth, int framebufferHeight) override;

private:
    UiSystem& ui_;
    ImGuiContext* context_;
    TextureResolver resolver_;
    UiDrawOrder order_;
    bool glStarted_ = false;
    bool glFailed_ = false;
};

}  // namespace engine
