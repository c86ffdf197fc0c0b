/*
 * Sorts the keys once on construction, so a lookup can walk them in time order and blend the first
 * pair that encloses the time.
 */
#include "game/world/daylight/ColorGradient.h"

#include <algorithm>

ColorGradient::ColorGradient(std::vector<Key> keys) : keys_(std::move(keys)) {
    // Keys with equal times may end up in either order, as std::sort is not stable.
    std::sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

glm::vec3 ColorGradient::Evaluate(float time) const {
    if (keys_.empty()) {
        return glm::vec3(1.f);
    }
    if (time <= keys_.front().time) {
        return keys_.front().color;
    }
    for (std::size_t i = 1; i < keys_.size(); ++i) {
        if (time <= keys_[i].time) {
            const Key& a = keys_[i - 1];
            const Key& b = keys_[i];
            const float span = b.time - a.time;
            // Keys at 0.2 and 0.6 with time 0.3 give a quarter of the way from the first colour to
            // the second.
            return span > 0.f ? glm::mix(a.color, b.color, (time - a.time) / span) : b.color;
        }
    }
    return keys_.back().color;
}
