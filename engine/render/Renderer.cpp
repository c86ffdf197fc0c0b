#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/CurrentInstance.h"
#include "engine/core/FrameLoop.h"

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

void Renderer::Attach(FrameLoop& loop, RenderWorld& world) {
    Detach();
    loop_ = &loop;
    world_ = &world;
    handlerId_ = loop.AddHandler(FramePhase::Render, [this] { RenderFrame(*world_); });
}

void Renderer::Detach() {
    // An engine that has already gone took its handlers with it.
    if (loop_ && CurrentInstance<FrameLoop>::Find() == loop_) {
        loop_->RemoveHandler(handlerId_);
    }
    loop_ = nullptr;
    world_ = nullptr;
    handlerId_ = 0;
}

}  // namespace engine
