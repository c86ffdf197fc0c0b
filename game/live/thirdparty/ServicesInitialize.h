#pragma once

// The start-up check that the outside analytics and crash services can be used.

#include <atomic>

#include "engine/core/Component.h"

// Starts the dependency check when it starts; on success turns fatal crash reports on and then sets
// the run's readiness flag, which never goes back to false. The check completes on the service's
// thread, so the flag is published with release and read with acquire.
class ServicesInitialize : public engine::Component {
public:
    static constexpr int kExecutionOrder = -999;

    static bool Available() { return available.load(std::memory_order_acquire); }

    void Start() override;

private:
    static inline std::atomic<bool> available = false;
};
