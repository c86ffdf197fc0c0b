#pragma once

// The fixed steps' navigation and physics time of the store benchmarks, timed around each handler
// of the physics phase as it runs: the handler during which the world's step count rises is the
// physics, the others (the crowd's step) the navigation.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>

#include "bench/FullStoreBoot.h"
#include "engine/core/CurrentInstance.h"
#include "engine/core/FramePhase.h"
#include "engine/core/FrameProbe.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Engine.h"

namespace full_store {

class FrameStepTimer : public engine::FrameProbe {
public:
    explicit FrameStepTimer(engine::Engine& engine) : world_(engine.Physics()) {
        engine::CurrentInstance<engine::FrameProbe>::Publish(this);
    }
    ~FrameStepTimer() override { engine::CurrentInstance<engine::FrameProbe>::Publish(nullptr); }
    FrameStepTimer(const FrameStepTimer&) = delete;
    FrameStepTimer& operator=(const FrameStepTimer&) = delete;

    void BeforeHandler(engine::FramePhase phase, std::size_t) override {
        if (phase == engine::FramePhase::PhysicsStep) {
            worldSteps_ = world_.StepCount();
            mark_ = ThreadSeconds();
        }
    }
    void AfterHandler(engine::FramePhase phase, std::size_t) override {
        if (phase != engine::FramePhase::PhysicsStep) {
            return;
        }
        const double spent = ThreadSeconds() - mark_;
        if (world_.StepCount() != worldSteps_) {
            physicsSeconds += spent;
            ++steps;
        } else {
            navigationSeconds += spent;
        }
    }

    double physicsSeconds = 0.0;
    double navigationSeconds = 0.0;
    int steps = 0;

private:
    engine::PhysicsWorld& world_;
    std::uint64_t worldSteps_ = 0;
    double mark_ = 0.0;
};

// The measured frames of every run of a benchmark and their phases' time, reported a frame.
struct FrameShares {
    // One run's `frames` frames, `seconds` long, timed by `timer`.
    void Add(double seconds, const FrameStepTimer& timer, int frames) {
        frameSeconds += seconds;
        navigationSeconds += timer.navigationSeconds;
        physicsSeconds += timer.physicsSeconds;
        steps += timer.steps;
        measuredFrames += frames;
    }
    // frame_ms, nav_ms, physics_ms, logic_ms (the rest: game logic, routines, tweens) and
    // steps_per_frame. Precondition: a run was added.
    void Report(benchmark::State& state) const {
        const double perFrame = 1e3 / static_cast<double>(measuredFrames);
        state.counters["frame_ms"] = frameSeconds * perFrame;
        state.counters["nav_ms"] = navigationSeconds * perFrame;
        state.counters["physics_ms"] = physicsSeconds * perFrame;
        state.counters["logic_ms"] = (frameSeconds - navigationSeconds - physicsSeconds) * perFrame;
        state.counters["steps_per_frame"] = static_cast<double>(steps) / static_cast<double>(measuredFrames);
    }

    double frameSeconds = 0.0;
    double navigationSeconds = 0.0;
    double physicsSeconds = 0.0;
    int steps = 0;
    int measuredFrames = 0;
};

}  // namespace full_store
