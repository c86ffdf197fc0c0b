#pragma once

#include <memory>
#include <string_view>

#include "engine/render/Renderer.h"

namespace engine {

class Window;

// What the last frame drew.
struct RenderStats {
    int drawCalls = 0;
    int meshes = 0;    // surface passes of mesh renderers
    int batches = 0;   // instanced draws among the draw calls
    int outlines = 0;  // silhouette passes
    int sprites = 0;
};

// The OpenGL 3.3 core renderer. Each frame: clear, then the main camera's view (its viewport
// rect and clear colour) of every enabled mesh renderer, lit by ambient plus up to kMaxLights
// directional lights (Lambert with a little Blinn-Phong specular); outlines as back faces pushed
// out along smoothed normals (opaque surfaces batched by mesh, shading and texture, the batches of
// renderers with occluder boxes first, then nearest batches and surfaces first, a renderer's far
// mesh in place of its mesh beyond its far distance, and none wholly behind another's occluder box);
// then blended meshes and sprites far to near; then the overlays. GPU copies of meshes and textures
// are made when first drawn, and a shader variant for a shading, texturing and number of lights when
// first drawn with. Needs the window's context current
// whenever it is called, and must go before the window.
class GlRenderer final : public Renderer {
public:
    static constexpr int kMaxLights = 4;

    explicit GlRenderer(Window& window);
    ~GlRenderer() override;

    // Also sets the world's screen size to the framebuffer size, so camera maths matches the
    // pixels drawn.
    void RenderFrame(RenderWorld& world) override;
    // Reads the back buffer: call after RenderFrame and before the window's SwapBuffers.
    RgbaImage ReadPixels() override;
    bool IsHeadless() const override { return false; }

    // The GL texture of a registry key, uploaded when first asked or after the image changed; for
    // overlays that draw textures themselves (the UI).
    unsigned int TextureId(RenderWorld& world, std::string_view key);

    const RenderStats& LastFrameStats() const { return stats_; }
    // On by default: opaque surface passes sharing a mesh, shading and texture are drawn as one
    // instanced batch, their transforms, colours and texture transforms per instance. Off, each
    // pass is its own draw; the picture is the same either way.
    void SetInstancing(bool enabled);
    bool Instancing() const;
    // Blocks until the GPU has finished everything submitted (for timing).
    void Finish();

private:
    struct State;

    Window& window_;
    std::unique_ptr<State> state_;
    RenderStats stats_;
};

}  // namespace engine
