#include "engine/async/CancellationState.h"

#include <algorithm>

namespace engine::detail {

void CancellationState::Cancel() {
    if (cancelled) {
        return;
    }
    cancelled = true;
    auto keepAlive = shared_from_this();  // a callback may drop the last owner
    // Callbacks may register or remove others; run the ones present now, in order.
    auto pending = std::move(callbacks);
    callbacks.clear();
    for (auto& callback : pending) {
        callback.call();
    }
}

std::uint64_t CancellationState::Add(std::function<void()> call) {
    const std::uint64_t id = nextId++;
    callbacks.push_back({id, std::move(call)});
    return id;
}

void CancellationState::Remove(std::uint64_t id) {
    auto it =
        std::find_if(callbacks.begin(), callbacks.end(), [id](const Callback& c) { return c.id == id; });
    if (it != callbacks.end()) {
        callbacks.erase(it);
    }
}

}  // namespace engine::detail
