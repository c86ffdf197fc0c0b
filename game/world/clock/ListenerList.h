#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

// A multicast list of callbacks: they run in the order they were added, one added twice runs twice,
// and a removal takes out one registration of its owner. A callback that throws stops the call and
// the exception reaches the caller.
template <class... Args>
class ListenerList {
public:
    using Listener = std::function<void(Args...)>;

    // owner names the registration for a later Remove; nullptr registrations stay for good.
    void Add(const void* owner, Listener listener) { entries_.push_back({owner, std::move(listener)}); }
    void Remove(const void* owner) {
        auto found = std::find_if(entries_.begin(), entries_.end(),
                                  [owner](const Entry& entry) { return owner && entry.owner == owner; });
        if (found != entries_.end()) {
            entries_.erase(found);
        }
    }
    // Listeners added or removed by a callback take effect from the next call.
    void operator()(Args... args) const {
        const std::vector<Entry> entries = entries_;
        for (const Entry& entry : entries) {
            entry.listener(args...);
        }
    }
    std::size_t Count() const { return entries_.size(); }

private:
    struct Entry {
        const void* owner;
        Listener listener;
    };
    std::vector<Entry> entries_;
};
