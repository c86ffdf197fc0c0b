#pragma once

// The composition root: owns every engine subsystem and runs the frame.

#include <memory>

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/PoolManager.h"
#include "engine/audio/AudioSystem.h"
#include "engine/camera/CameraRegistry.h"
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
    CameraRegistry& Cameras() { return cameras_; }
    // The enabled virtual cameras; outlives the scenes.
    VirtualCameraRegistry& VirtualCameras() { return virtualCameras_; }

    // Runs one frame that took `realDeltaSeconds` of real time.
    void Step(double realDeltaSeconds) { loop_.RunFrame(realDeltaSeconds); }

    // Tells every enabled component; the game passes on focus loss and on return.
    void Pause(bool paused);
    // Tells every enabled component and marks the run as over; the caller stops the loop.
    void Quit();
    bool QuitRequested() const { return quitRequested_; }

private:
    // Makes each part reachable through CurrentInstance, or withdraws them all (nullptr engine).
    void Publish(bool publish);

    // Built in this order and torn down in reverse; the scenes go first of all (the destructor
    // resets them while everything else still exists).
    TimeState time_;
    ComponentRegistry components_;
    DestroyQueue destroys_;
    std::unique_ptr<SceneManager> scenes_;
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
    CameraRegistry cameras_;
    RenderWorld rendering_;
    VirtualCameraRegistry virtualCameras_;
    bool quitRequested_ = false;
};

}  // namespace engine
