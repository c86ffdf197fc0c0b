#pragma once

#include "engine/render/Renderer.h"

namespace engine {

// The headless renderer: draws nothing and counts frames. Overlays are kept but not called,
// as there is no GL context for them.
class NullRenderer final : public Renderer {
public:
    void RenderFrame(RenderWorld&) override { CountFrame(); }
    RgbaImage ReadPixels() override { return {}; }
    bool IsHeadless() const override { return true; }
};

}  // namespace engine
