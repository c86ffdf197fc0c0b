#pragma once

#include <utility>
#include <vector>

namespace framework {

// Every per-type static of the framework that has been written since the last reset. A run starts
// with all of them empty; tests, which run many engines in one process, call ResetAll between runs.
class StaticSlots {
public:
    using Reset = void (*)(void* slot);

    // Puts each tracked slot back to its empty value, in the order they were first written. Values
    // freed by a reset may write other slots; those are reset too when they come later in the list.
    static void ResetAll();
    static void Track(Reset reset, void* slot);

private:
    static std::vector<std::pair<Reset, void*>>& Tracked();
};

}  // namespace framework
