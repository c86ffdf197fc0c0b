#pragma once

namespace engine {

// Something drawn over the 3D scene each frame (the UI). The renderer calls it with its GL
// context current, after the scene and before the frame is read back or shown.
class RenderOverlay {
public:
    virtual ~RenderOverlay() = default;
    virtual void Render(int framebufferWidth, int framebufferHeight) = 0;
};

}  // namespace engine
