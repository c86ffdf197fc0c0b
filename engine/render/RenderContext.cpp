#include "engine/render/RenderContext.h"

#include "engine/render/RenderWorld.h"

namespace engine {

RenderContext::RenderContext(const WindowSettings& settings) : window_(settings), renderer_(window_) {}

void RenderContext::Attach(FrameLoop& loop, RenderWorld& world) {
    world.SetScreenSize(window_.DrawableSize());
    renderer_.Attach(loop, world);
}

}  // namespace engine
