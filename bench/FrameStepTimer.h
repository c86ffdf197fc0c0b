#pragma once

// The fixed steps' navigation and physics time of the store benchmarks, timed around each handler
// of the physics phase as it runs: the handler during which the world's step count rises is the
// physics, the others (the crowd's step) the navigation.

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

}  // namespace full_store
