#include "engine/runtime/Engine.h"

#include <stdexcept>

#include "engine/async/TaskScheduler.h"
#include "engine/core/Component.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {
Engine* current = nullptr;
}  // namespace

Engine::Engine()
    : loop_(*this),
      assets_(time_),
      pools_(assets_),
      audio_(time_),
      navigation_(loop_),
      ui_(std::make_unique<UiSystem>(loop_)) {
    if (current) {
        throw std::logic_error("Engine: only one engine may exist at a time");
    }
    current = this;
    tasks_ = std::make_unique<TaskScheduler>(time_);
    loop_.AddHandler(FramePhase::AfterFixedUpdate, [this] { tasks_->RunFixedStep(); });
    loop_.AddHandler(FramePhase::AfterUpdate, [this] { tasks_->RunFrame(); });
    loop_.AddHandler(FramePhase::Input, [this] { input_.BeginFrame(); });
    loop_.AddHandler(FramePhase::AfterUpdate, [this] { audio_.Update(); });
    tweens_ = std::make_unique<TweenManager>();
    loop_.AddHandler(FramePhase::Tweens, [this] { tweens_->Update(); });
    physics_ = std::make_unique<PhysicsWorld>();
    loop_.AddHandler(FramePhase::PhysicsStep, [this] { physics_->Step(Time::FixedDeltaTime()); });
    scenes_ = std::make_unique<SceneManager>();
    loop_.AddHandler(FramePhase::EndOfFrame, [this] { assets_.ProcessEndOfFrame(); });
}

Engine::~Engine() {
    scenes_.reset();
    tasks_->DestroySuspended();  // while the engine is whole: the frames' locals may use it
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
