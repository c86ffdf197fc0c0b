#include "engine/core/FrameLoop.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/CurrentInstance.h"
#include "engine/core/DestroyQueue.h"
#include "engine/core/FrameProbe.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TimeState.h"

namespace engine {

std::uint64_t FrameLoop::AddHandler(FramePhase phase, Handler handler) {
    const std::uint64_t id = nextId_++;
    handlers_[static_cast<std::size_t>(phase)].push_back({id, std::move(handler)});
    return id;
}

void FrameLoop::RemoveHandler(std::uint64_t id) {
    for (auto& list : handlers_) {
        std::erase_if(list, [id](const Entry& e) { return e.id == id; });
    }
}

void FrameLoop::RunPhase(FramePhase phase) {
    auto& list = handlers_[static_cast<std::size_t>(phase)];
    if (FrameProbe* probe = CurrentInstance<FrameProbe>::Find()) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            probe->BeforeHandler(phase, i);
            list[i].handler();
            probe->AfterHandler(phase, i);
        }
        return;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        list[i].handler();
    }
}

void FrameLoop::RunFrame(double realDeltaSeconds) {
    TimeState& time = time_;
    const double real = std::max(realDeltaSeconds, 0.0);
    const float unscaled = static_cast<float>(std::min(real, static_cast<double>(time.maximumDeltaTime)));
    time.unscaledDeltaTime = unscaled;
    time.deltaTime = unscaled * time.timeScale;
    time.unscaledTime += unscaled;
    time.time += time.deltaTime;
    time.realtimeSinceStartup += real;
    ++time.frameCount;

    inFrame_ = true;
    scenes_.SetInFrame(true);
    ComponentRegistry& components = components_;

    RunPhase(FramePhase::Input);

    components.RunStarts();
    fixedAccumulator_ += time.deltaTime;
    // A small tolerance keeps 0.02-second frames from dropping a step to rounding.
    while (fixedAccumulator_ + 1e-7 >= time.fixedDeltaTime) {
        fixedAccumulator_ -= time.fixedDeltaTime;
        time.fixedTime += time.fixedDeltaTime;
        time.inFixedStep = true;
        RunPhase(FramePhase::PhysicsStep);
        components.RunFixedUpdates();
        RunPhase(FramePhase::AfterFixedUpdate);
        time.inFixedStep = false;
    }

    components.RunStarts();
    components.RunUpdates();
    RunPhase(FramePhase::AfterUpdate);
    RunPhase(FramePhase::Tweens);
    components.RunLateUpdates();
    RunPhase(FramePhase::Render);

    destroys_.Process(time.time);
    scenes_.SetInFrame(false);
    scenes_.ProcessEndOfFrame();
    RunPhase(FramePhase::EndOfFrame);
    inFrame_ = false;
}

}  // namespace engine
