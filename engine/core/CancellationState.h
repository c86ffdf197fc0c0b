#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine::detail {

// Shared between a source, its tokens and their registrations. Main-thread only.
struct CancellationState : std::enable_shared_from_this<CancellationState> {
    struct Callback {
        std::uint64_t id;
        std::function<void()> call;
    };

    bool cancelled = false;
    bool running = false;  // inside Cancel(), running the callbacks
    std::uint64_t nextId = 1;
    // In id order, which is registration order. Removed ones are blanked and swept out later,
    // so the many short waits on one token each cost O(log n) to remove.
    std::vector<Callback> callbacks;
    std::size_t blanks = 0;

    void Cancel();
    std::uint64_t Add(std::function<void()> call);
    void Remove(std::uint64_t id);
};

}  // namespace engine::detail
