#pragma once

namespace engine {

// An axis-aligned rectangle by its minimum corner and its size.
struct Rect {
    float x = 0.f;
    float y = 0.f;
    float width = 0.f;
    float height = 0.f;

    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine
