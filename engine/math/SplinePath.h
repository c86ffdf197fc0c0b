#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace engine {

// A walkable path through points, as a polyline or a Catmull-Rom curve through every point.
// Lookups go by distance along the path, clamped to both ends, through an arc-length table
// built once (curves are sampled, so equal distances are equal steps along the curve).
class SplinePath {
public:
    enum class Shape { Polyline, CatmullRom };

    SplinePath() = default;
    explicit SplinePath(std::vector<glm::vec3> points, Shape shape = Shape::CatmullRom,
                        int samplesPerSegment = 10);

    const std::vector<glm::vec3>& ControlPoints() const { return points_; }
    float Length() const { return cumulative_.empty() ? 0.f : cumulative_.back(); }
    bool Empty() const { return samples_.empty(); }

    glm::vec3 GetPointAtDistance(float distance) const;
    // Unit direction of travel at that distance; +z for a path of fewer than two distinct points.
    glm::vec3 GetDirectionAtDistance(float distance) const;
    // Distance along the path of the path's point closest to `point`.
    float GetClosestDistanceAlongPath(const glm::vec3& point) const;

private:
    // Index of the sample segment holding `distance` (already clamped).
    std::size_t SegmentAt(float distance) const;

    std::vector<glm::vec3> points_;
    std::vector<glm::vec3> samples_;
    std::vector<float> cumulative_;
};

}  // namespace engine
