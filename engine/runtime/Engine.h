#pragma once

#include <cstdint>
#include <memory>

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/PoolManager.h"
#include "engine/audio/AudioSystem.h"
#include "engine/camera/VirtualCameraRegistry.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/DestroyQueue.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TimeState.h"
#include "engine/input/InputState.h"
#include "engine/nav/NavMesh.h"
#include "engine/render/RenderWorld.h"

namespace engine {

class TaskScheduler;
class TweenManager;
class PhysicsWorld;
class UiSystem;

// The running engine: clocks, scenes, the component lists and the frame loop. One exists at a
// time; the game makes it in main() and each test makes its own.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    TimeState& GetTime() { return time_; }
    SceneManager& Scenes() { return *scenes_; }
    ComponentRegistry& Components() { return components_; }
    FrameLoop& Loop() { return loop_; }
    DestroyQueue& Destroys() { return destroys_; }
    AssetCatalog& Assets() { return assets_; }
    PoolManager& Pools() { return pools_; }
    TaskScheduler& Tasks() { return *tasks_; }
    InputState& GetInput() { return input_; }
    AudioSystem& Audio() { return audio_; }
    TweenManager& Tweens() { return *tweens_; }
    NavMesh& Navigation() { return navigation_; }
    // Stepped once per fixed step; outlives the scenes.
    PhysicsWorld& Physics() { return *physics_; }
    UiSystem& Ui() { return *ui_; }
    RenderWorld& Rendering() { return rendering_; }
    // The enabled virtual cameras; outlives the scenes.
    VirtualCameraRegistry& VirtualCameras() { return virtualCameras_; }

    // Runs one frame that took `realDeltaSeconds` of real time.
    void Step(double realDeltaSeconds) { loop_.RunFrame(realDeltaSeconds); }

    // Tells every enabled component; the game passes on focus loss and on return.
    void Pause(bool paused);
    // Tells every enabled component and marks the run as over; the caller stops the loop.
    void Quit();
    bool QuitRequested() const { return quitRequested_; }

    std::uint64_t NextSequence() { return nextSequence_++; }

private:
    // Declared in teardown order reversed: scenes go first, while the rest still exists.
    TimeState time_;
    ComponentRegistry components_;
    DestroyQueue destroys_;
    FrameLoop loop_;
    AssetCatalog assets_;
    PoolManager pools_;
    // Outlives the scenes: routines unwinding from component destroys still reach it.
    std::unique_ptr<TaskScheduler> tasks_;
    InputState input_;
    AudioSystem audio_;
    // Outlives the scenes: objects being torn down may still kill their tweens.
    std::unique_ptr<TweenManager> tweens_;
    NavMesh navigation_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<UiSystem> ui_;
    RenderWorld rendering_;
    VirtualCameraRegistry virtualCameras_;
    std::unique_ptr<SceneManager> scenes_;
    std::uint64_t nextSequence_ = 1;
    bool quitRequested_ = false;
};

}  // namespace engine
