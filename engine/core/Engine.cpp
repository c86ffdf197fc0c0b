#include "engine/core/Engine.h"

#include <stdexcept>

#include "engine/core/Component.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {
Engine* current = nullptr;
}  // namespace

Engine::Engine() : loop_(*this), ui_(std::make_unique<UiSystem>(loop_)) {
    if (current) {
        throw std::logic_error("Engine: only one engine may exist at a time");
    }
    current = this;
    scenes_ = std::make_unique<SceneManager>();
}

Engine::~Engine() {
    scenes_.reset();
    current = nullptr;
}

Engine& Engine::Current() {
    if (!current) {
        throw std::logic_error("Engine: no engine is running");
    }
    return *current;
}

bool Engine::HasCurrent() {
    return current != nullptr;
}

void Engine::Pause(bool paused) {
    components_.ForEachEnabled([paused](Component& c) { c.OnApplicationPause(paused); });
}

void Engine::Quit() {
    if (quitRequested_) {
        return;
    }
    quitRequested_ = true;
    components_.ForEachEnabled([](Component& c) { c.OnApplicationQuit(); });
}

}  // namespace engine
