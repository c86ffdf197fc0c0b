#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/RgbaImage.h"

namespace engine {

class FrameLoop;
class RenderOverlay;
class RenderWorld;

// Draws the render world once per frame: the main camera's view of the enabled renderers, then
// the overlays (the UI). Attached to a frame loop, it draws in the frame's render phase; the app
// shows the result (and may read it back) after the engine's Step.
class Renderer {
public:
    Renderer() = default;
    virtual ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    virtual void RenderFrame(RenderWorld& world) = 0;
    // The frame just drawn, top row first; empty when nothing is drawn (headless).
    virtual RgbaImage ReadPixels() = 0;
    virtual bool IsHeadless() const = 0;

    // Frames rendered so far.
    std::uint64_t FrameCount() const { return frameCount_; }

    // Drawn in the order added; the overlay must stay alive until removed or the renderer goes.
    void AddOverlay(RenderOverlay& overlay);
    void RemoveOverlay(RenderOverlay& overlay);

    // Renders `world` in each frame's render phase of `loop` until detached; both must outlive
    // the attachment or belong to the running engine.
    void Attach(FrameLoop& loop, RenderWorld& world);
    void Detach();

protected:
    void CountFrame() { ++frameCount_; }
    const std::vector<RenderOverlay*>& Overlays() const { return overlays_; }

private:
    std::vector<RenderOverlay*> overlays_;
    std::uint64_t frameCount_ = 0;
    FrameLoop* loop_ = nullptr;
    RenderWorld* world_ = nullptr;
    std::uint64_t handlerId_ = 0;
};

}  // namespace engine
