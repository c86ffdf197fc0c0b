#pragma once

// The one pending delayed action of an ad unit (a retried load, a timer): starting a new one cancels
// the one pending, and the unit's destruction ends it.

#include <functional>

#include "engine/core/CancellationToken.h"
#include "engine/core/CancellationTokenSource.h"

class AdRetry {
public:
    // Runs action after `seconds` of scaled engine time unless cancelled, restarted or the owner
    // (ownerToken) is destroyed first.
    void Start(double seconds, std::function<void()> action, engine::CancellationToken ownerToken);
    void Cancel();
    bool Pending() const { return pending_; }

private:
    engine::CancellationTokenSource source_;
    bool pending_ = false;
};
