#pragma once

#include <glm/glm.hpp>

namespace engine {

// An axis-aligned rectangle by its minimum corner (lower-left where y is up) and its size.
struct Rect {
    float x = 0.f;
    float y = 0.f;
    float width = 0.f;
    float height = 0.f;

    static Rect MinMax(const glm::vec2& min, const glm::vec2& max) {
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }

    glm::vec2 Min() const { return {x, y}; }
    glm::vec2 Max() const { return {x + width, y + height}; }
    glm::vec2 Size() const { return {width, height}; }
    glm::vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    float XMax() const { return x + width; }
    float YMax() const { return y + height; }

    // Edges on the lower-left are inside, those on the upper-right are not, so abutting rects never
    // both contain a point.
    bool Contains(const glm::vec2& p) const { return p.x >= x && p.x < XMax() && p.y >= y && p.y < YMax(); }

    Rect Intersect(const Rect& other) const {
        const glm::vec2 min = glm::max(Min(), other.Min());
        const glm::vec2 max = glm::max(glm::min(Max(), other.Max()), min);
        return MinMax(min, max);
    }

    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine
