#include "engine/math/SplinePath.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

glm::vec3 CatmullRom(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3,
                     float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return 0.5f * ((2.f * p1) + (-p0 + p2) * t + (2.f * p0 - 5.f * p1 + 4.f * p2 - p3) * t2 +
                   (-p0 + 3.f * p1 - 3.f * p2 + p3) * t3);
}

}  // namespace

SplinePath::SplinePath(std::vector<glm::vec3> points, Shape shape, int samplesPerSegment)
    : points_(std::move(points)) {
    if (points_.empty()) {
        return;
    }
    const int steps = std::max(samplesPerSegment, 1);
    samples_.push_back(points_.front());
    for (std::size_t i = 0; i + 1 < points_.size(); ++i) {
        if (shape == Shape::Polyline) {
            samples_.push_back(points_[i + 1]);
            continue;
        }
        // The ends are mirrored so the curve starts and stops at the first and last points.
        const glm::vec3 before = i > 0 ? points_[i - 1] : 2.f * points_[i] - points_[i + 1];
        const glm::vec3 after = i + 2 < points_.size() ? points_[i + 2] : 2.f * points_[i + 1] - points_[i];
        for (int step = 1; step <= steps; ++step) {
            samples_.push_back(
                CatmullRom(before, points_[i], points_[i + 1], after, static_cast<float>(step) / steps));
        }
    }
    cumulative_.reserve(samples_.size());
    cumulative_.push_back(0.f);
    for (std::size_t i = 1; i < samples_.size(); ++i) {
        cumulative_.push_back(cumulative_.back() + glm::length(samples_[i] - samples_[i - 1]));
    }
}

std::size_t SplinePath::SegmentAt(float distance) const {
    const auto it = std::upper_bound(cumulative_.begin(), cumulative_.end(), distance);
    const auto index = static_cast<std::size_t>(std::max<std::ptrdiff_t>(it - cumulative_.begin() - 1, 0));
    return std::min(index, samples_.size() - 2);
}

glm::vec3 SplinePath::GetPointAtDistance(float distance) const {
    if (samples_.empty()) {
        return glm::vec3(0.f);
    }
    if (samples_.size() == 1) {
        return samples_.front();
    }
    const float clamped = std::clamp(distance, 0.f, Length());
    const std::size_t i = SegmentAt(clamped);
    const float span = cumulative_[i + 1] - cumulative_[i];
    const float t = span > 0.f ? (clamped - cumulative_[i]) / span : 0.f;
    return glm::mix(samples_[i], samples_[i + 1], t);
}

glm::vec3 SplinePath::GetDirectionAtDistance(float distance) const {
    if (samples_.size() < 2 || Length() <= 0.f) {
        return glm::vec3(0, 0, 1);
    }
    std::size_t i = SegmentAt(std::clamp(distance, 0.f, Length()));
    // Zero-length sample steps (repeated points) have no direction; use the next real one.
    while (i + 2 < samples_.size() && cumulative_[i + 1] - cumulative_[i] <= 0.f) {
        ++i;
    }
    const glm::vec3 step = samples_[i + 1] - samples_[i];
    const float length = glm::length(step);
    return length > 0.f ? step / length : glm::vec3(0, 0, 1);
}

float SplinePath::GetClosestDistanceAlongPath(const glm::vec3& point) const {
    if (samples_.size() < 2) {
        return 0.f;
    }
    float bestDistance = 0.f;
    float bestSquared = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i + 1 < samples_.size(); ++i) {
        const glm::vec3 step = samples_[i + 1] - samples_[i];
        const float squaredLength = glm::dot(step, step);
        const float t = squaredLength > 0.f
                            ? std::clamp(glm::dot(point - samples_[i], step) / squaredLength, 0.f, 1.f)
                            : 0.f;
        const glm::vec3 closest = samples_[i] + step * t;
        const float squared = glm::dot(point - closest, point - closest);
        if (squared < bestSquared) {
            bestSquared = squared;
            bestDistance = cumulative_[i] + (cumulative_[i + 1] - cumulative_[i]) * t;
        }
    }
    return bestDistance;
}

}  // namespace engine
