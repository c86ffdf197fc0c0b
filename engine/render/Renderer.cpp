#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/runtime/Engine.h"

namespace engine {

Renderer::~Renderer() {
    Detach();
}

void Renderer::AddOverlay(RenderOverlay& overlay) {
    if (std::find(overlays_.begin(), overlays_.end(), &overlay) == overlays_.end()) {
        overlays_.push_back(&overlay);
    }
}

void Renderer::RemoveOverlay(RenderOverlay& overlay) {
    std::erase(overlays_, &overlay);
}

void Renderer::Attach(Engine& engine) {
    Detach();
    engine_ = &engine;
    handlerId_ = engine.Loop().AddHandler(FramePhase::Render, [this] { RenderFrame(engine_->Rendering()); });
}

void Renderer::Detach() {
    // An engine that has already gone took its handlers with it.
    if (engine_ && Engine::HasCurrent() && &Engine::Current() == engine_) {
        engine_->Loop().RemoveHandler(handlerId_);
    }
    engine_ = nullptr;
    handlerId_ = 0;
}

}  // namespace engine
