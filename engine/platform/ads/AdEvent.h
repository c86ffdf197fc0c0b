#pragma once

// One event of the stand-in ad SDK: handlers hooked in order, raised together.

#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class AdEvent {
public:
    using Handler = std::function<void(Args...)>;

    void Add(Handler handler) {
        if (handler) {
            handlers_.push_back(std::move(handler));
        }
    }
    void Clear() { handlers_.clear(); }
    bool Empty() const { return handlers_.empty(); }

    // A copy is raised, so a handler may hook or clear without disturbing this call.
    void Raise(Args... args) const {
        const std::vector<Handler> handlers = handlers_;
        for (const Handler& handler : handlers) {
            handler(args...);
        }
    }

private:
    std::vector<Handler> handlers_;
};

}  // namespace engine
