#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace engine {

// Destroys requested during a frame, carried out at its end (or once their delay has passed).
class DestroyQueue {
public:
    void Add(Object& object, double dueTime);
    // Destroys everything due at `now`, including what those destroys request in turn.
    void Process(double now);
    std::size_t PendingCount() const { return pending_.size(); }

private:
    struct Pending {
        Ref<Object> object;
        double dueTime;
    };
    std::vector<Pending> pending_;
};

}  // namespace engine
