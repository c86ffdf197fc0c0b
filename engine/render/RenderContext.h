#pragma once

#include <functional>

#include "engine/render/GlRenderer.h"
#include "engine/render/Window.h"

namespace engine {

class FrameLoop;
class RenderWorld;

// The window and its GL renderer, made and torn down in the right order. A frame of the app:
//   context.PollEvents(feedInput); engine.Step(dt); [Screenshot::Capture(context.GetRenderer())]
//   context.Present();
// with the renderer attached to the engine's frame loop, so Step draws the frame in its render phase.
class RenderContext {
public:
    // Throws WindowError when no window can be made (the app then runs headless).
    explicit RenderContext(const WindowSettings& settings = {});

    Window& GetWindow() { return window_; }
    GlRenderer& GetRenderer() { return renderer_; }

    // Renders `world` in each frame of `loop` from now on and sets its screen size at once.
    void Attach(FrameLoop& loop, RenderWorld& world);
    bool PollEvents(const std::function<void(const SDL_Event&)>& onEvent) {
        return window_.PollEvents(onEvent);
    }
    void Present() { window_.SwapBuffers(); }

private:
    Window window_;
    GlRenderer renderer_;
};

}  // namespace engine
