#pragma once

#include <functional>
#include <memory>

#include "engine/core/CancellationRegistration.h"
#include "engine/core/CancellationState.h"
#include "engine/core/OperationCanceled.h"

namespace engine {

// A view of a cancellation source. The default token can never be cancelled.
class CancellationToken {
public:
    CancellationToken() = default;
    explicit CancellationToken(std::shared_ptr<detail::CancellationState> state) : state_(std::move(state)) {}

    static CancellationToken None() { return {}; }

    bool CanBeCanceled() const { return state_ != nullptr; }
    bool IsCancellationRequested() const { return state_ && state_->cancelled; }
    void ThrowIfCancellationRequested() const {
        if (IsCancellationRequested()) {
            throw OperationCanceled();
        }
    }

    // Runs at once when already cancelled (and returns an empty registration).
    CancellationRegistration Register(std::function<void()> callback) const {
        if (!state_) {
            return {};
        }
        if (state_->cancelled) {
            callback();
            return {};
        }
        return CancellationRegistration(state_, state_->Add(std::move(callback)));
    }

    friend bool operator==(const CancellationToken& a, const CancellationToken& b) {
        return a.state_ == b.state_;
    }

private:
    std::shared_ptr<detail::CancellationState> state_;
};

}  // namespace engine
