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
    std::uint64_t nextId = 1;
    std::vector<Callback> callbacks;

    void Cancel();
    std::uint64_t Add(std::function<void()> call);
    void Remove(std::uint64_t id);
};

}  // namespace engine::detail
