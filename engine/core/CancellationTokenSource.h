#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/core/CancellationRegistration.h"
#include "engine/core/CancellationToken.h"

namespace engine {

// Owns a cancellation; its tokens see Cancel(). Destroying a source does not cancel it.
class CancellationTokenSource {
public:
    CancellationTokenSource();
    CancellationTokenSource(CancellationTokenSource&&) noexcept = default;
    CancellationTokenSource& operator=(CancellationTokenSource&&) noexcept = default;
    CancellationTokenSource(const CancellationTokenSource&) = delete;
    CancellationTokenSource& operator=(const CancellationTokenSource&) = delete;

    // Cancelled as soon as any of the given tokens is.
    static CancellationTokenSource CreateLinkedTokenSource(std::initializer_list<CancellationToken> tokens);

    CancellationToken Token() const { return CancellationToken(state_); }
    bool IsCancellationRequested() const { return state_->cancelled; }
    void Cancel() { state_->Cancel(); }
    // Drops the links to parent tokens; the source stays usable.
    void Dispose() { links_.clear(); }

private:
    std::shared_ptr<detail::CancellationState> state_;
    std::vector<CancellationRegistration> links_;
};

}  // namespace engine
