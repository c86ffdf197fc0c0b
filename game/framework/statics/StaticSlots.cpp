#include "game/framework/statics/StaticSlots.h"

namespace framework {

std::vector<std::pair<StaticSlots::Reset, void*>>& StaticSlots::Tracked() {
    static std::vector<std::pair<Reset, void*>> tracked;
    return tracked;
}

void StaticSlots::ResetAll() {
    auto& tracked = Tracked();
    // By index: a reset may free an object whose destructor writes a slot for the first time.
    for (std::size_t i = 0; i < tracked.size(); ++i) {
        tracked[i].first(tracked[i].second);
    }
}

void StaticSlots::Track(Reset reset, void* slot) {
    Tracked().emplace_back(reset, slot);
}

}  // namespace framework
