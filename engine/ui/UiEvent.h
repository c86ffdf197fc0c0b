#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

using UiListenerId = std::uint64_t;

// A list of listeners a widget calls when something happens (a click, a new value). Listeners added
// while it runs wait for the next call; listeners removed while it runs are skipped. A listener's
// exception goes to the caller and the rest of that call is skipped.
template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    UiListenerId AddListener(Listener listener) {
        const UiListenerId id = nextId_++;
        listeners_.push_back({id, std::move(listener), false});
        return id;
    }

    bool RemoveListener(UiListenerId id) {
        for (Entry& entry : listeners_) {
            if (entry.id == id && !entry.removed) {
                entry.removed = true;
                Compact();
                return true;
            }
        }
        return false;
    }

    void RemoveAllListeners() {
        for (Entry& entry : listeners_) {
            entry.removed = true;
        }
        Compact();
    }

    std::size_t ListenerCount() const {
        std::size_t count = 0;
        for (const Entry& entry : listeners_) {
            count += entry.removed ? 0 : 1;
        }
        return count;
    }

    void Invoke(Args... args) {
        struct Depth {
            int& value;
            explicit Depth(int& v) : value(v) { ++value; }
            ~Depth() { --value; }
        };
        const std::size_t count = listeners_.size();
        {
            Depth depth(invoking_);
            for (std::size_t i = 0; i < count; ++i) {
                if (!listeners_[i].removed) {
                    // A copy: the listener may remove itself, and adding may move the vector.
                    Listener call = listeners_[i].listener;
                    call(args...);
                }
            }
        }
        Compact();
    }

private:
    struct Entry {
        UiListenerId id;
        Listener listener;
        bool removed;
    };

    void Compact() {
        if (invoking_ == 0) {
            std::erase_if(listeners_, [](const Entry& e) { return e.removed; });
        }
    }

    std::vector<Entry> listeners_;
    UiListenerId nextId_ = 1;
    int invoking_ = 0;
};

}  // namespace engine
