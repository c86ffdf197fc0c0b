#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/FramePhase.h"

namespace engine {

class ComponentRegistry;
class DestroyQueue;
class SceneManager;
struct TimeState;

// One frame, always in this order (several game behaviours depend on it):
//   1. input
//   2. zero or more fixed steps, each: physics step and contacts, FixedUpdate,
//      next-physics-step waits
//   3. Start of newly enabled components, then Update
//   4. task resumption: next-frame, delay and wait-until routines
//   5. tweens
//   6. LateUpdate
//   7. render
//   8. end of frame: deferred destroys, then scene loading and activation
class FrameLoop {
public:
    using Handler = std::function<void()>;

    FrameLoop(TimeState& time, ComponentRegistry& components, DestroyQueue& destroys, SceneManager& scenes)
        : time_(time), components_(components), destroys_(destroys), scenes_(scenes) {}

    // Handlers of one phase run in the order they were added.
    std::uint64_t AddHandler(FramePhase phase, Handler handler);
    void RemoveHandler(std::uint64_t id);

    // Runs one frame that took `realDeltaSeconds` of real time.
    void RunFrame(double realDeltaSeconds);
    bool InFrame() const { return inFrame_; }

private:
    struct Entry {
        std::uint64_t id;
        Handler handler;
    };
    void RunPhase(FramePhase phase);

    TimeState& time_;
    ComponentRegistry& components_;
    DestroyQueue& destroys_;
    SceneManager& scenes_;
    std::array<std::vector<Entry>, static_cast<std::size_t>(FramePhase::Count)> handlers_;
    std::uint64_t nextId_ = 1;
    double fixedAccumulator_ = 0.0;
    bool inFrame_ = false;
};

}  // namespace engine
