#pragma once

// A profiler's view of the frame loop: told around each phase handler as it runs, so the time of
// a subsystem is measured where the frame spends it.

#include <cstddef>

#include "engine/core/FramePhase.h"

namespace engine {

// Published with CurrentInstance<FrameProbe> while it measures, withdrawn (nullptr) before it
// goes. The calls come in pairs around one handler, `index` being its place among its phase's
// handlers; a probe must not add or remove handlers.
class FrameProbe {
public:
    virtual ~FrameProbe() = default;
    virtual void BeforeHandler(FramePhase phase, std::size_t index) = 0;
    virtual void AfterHandler(FramePhase phase, std::size_t index) = 0;
};

}  // namespace engine
