#include "engine/render/RenderContext.h"

#include "engine/runtime/Engine.h"

namespace engine {

RenderContext::RenderContext(const WindowSettings& settings) : window_(settings), renderer_(window_) {}

void RenderContext::Attach(Engine& engine) {
    engine.Rendering().SetScreenSize(window_.DrawableSize());
    renderer_.Attach(engine);
}

}  // namespace engine
