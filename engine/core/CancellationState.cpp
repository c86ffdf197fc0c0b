#include "engine/core/CancellationState.h"

#include <algorithm>

namespace engine::detail {

void CancellationState::Cancel() {
    if (cancelled) {
        return;
    }
    cancelled = true;
    auto keepAlive = shared_from_this();  // a callback may drop the last owner
    // Nothing can be added once cancelled (Register runs at once), but a callback may dispose a
    // later registration, whose owner may be gone by then: it must not run. Remove blanks it,
    // and nothing is swept while the callbacks run.
    running = true;
    for (std::size_t i = 0; i < callbacks.size(); ++i) {
        auto call = std::move(callbacks[i].call);
        callbacks[i].call = nullptr;
        if (call) {
            call();
        }
    }
    running = false;
    callbacks.clear();
    blanks = 0;
}

std::uint64_t CancellationState::Add(std::function<void()> call) {
    const std::uint64_t id = nextId++;
    callbacks.push_back({id, std::move(call)});
    return id;
}

void CancellationState::Remove(std::uint64_t id) {
    auto it = std::lower_bound(callbacks.begin(), callbacks.end(), id,
                               [](const Callback& c, std::uint64_t key) { return c.id < key; });
    if (it == callbacks.end() || it->id != id || !it->call) {
        return;
    }
    it->call = nullptr;
    ++blanks;
    if (!running && blanks * 2 > callbacks.size()) {
        std::erase_if(callbacks, [](const Callback& c) { return !c.call; });
        blanks = 0;
    }
}

}  // namespace engine::detail
