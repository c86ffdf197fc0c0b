#include "engine/runtime/Engine.h"

#include <stdexcept>

#include "engine/async/TaskScheduler.h"
#include "engine/core/Component.h"
#include "engine/core/CurrentInstance.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {
Engine* current = nullptr;
}  // namespace

Engine::Engine()
    : scenes_(std::make_unique<SceneManager>()),
      loop_(time_, components_, destroys_, *scenes_),
      assets_(time_),
      pools_(assets_),
      audio_(time_),
      navigation_(loop_),
      ui_(std::make_unique<UiSystem>(loop_)),
      rendering_(cameras_) {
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
    loop_.AddHandler(FramePhase::EndOfFrame, [this] { assets_.ProcessEndOfFrame(); });
    Publish(true);
}

Engine::~Engine() {
    scenes_.reset();
    tasks_->DestroySuspended();  // while the engine is whole: the frames' locals may use it
    Publish(false);
    current = nullptr;
}

void Engine::Publish(bool publish) {
    const auto set = [publish]<class T>(T* part) { CurrentInstance<T>::Publish(publish ? part : nullptr); };
    set(&time_);
    set(&components_);
    set(&destroys_);
    set(scenes_.get());
    set(&loop_);
    set(&assets_);
    set(&pools_);
    set(tasks_.get());
    set(&input_);
    set(&audio_);
    set(tweens_.get());
    set(&navigation_);
    set(physics_.get());
    set(ui_.get());
    set(&cameras_);
    set(&rendering_);
    set(&virtualCameras_);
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
