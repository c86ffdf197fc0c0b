#include "engine/tween/TransformTween.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <type_traits>

#include "engine/core/Random.h"
#include "engine/math/MathUtil.h"

namespace engine::detail {
namespace {

constexpr int kPathSamples = 10;  // per segment between two points

// Exact at both ends, unlike a + (b - a) * f.
glm::vec3 Mix(const glm::vec3& a, const glm::vec3& b, float f) {
    return a * (1.f - f) + b * f;
}

glm::vec3 CatmullRom(const std::vector<glm::vec3>& nodes, std::size_t segment, float t) {
    const std::size_t last = nodes.size() - 1;
    const glm::vec3& p0 = nodes[segment == 0 ? 0 : segment - 1];
    const glm::vec3& p1 = nodes[segment];
    const glm::vec3& p2 = nodes[segment + 1];
    const glm::vec3& p3 = nodes[std::min(segment + 2, last)];
    const float t2 = t * t;
    const float t3 = t2 * t;
    return 0.5f * (2.f * p1 + (p2 - p0) * t + (2.f * p0 - 5.f * p1 + 4.f * p2 - p3) * t2 +
                   (3.f * p1 - p0 - 3.f * p2 + p3) * t3);
}

void BuildPath(TransformTween::Path& path, const glm::vec3& start) {
    path.nodes.front() = start;
    path.samples.assign(1, start);
    path.lengths.assign(1, 0.f);
    for (std::size_t segment = 0; segment + 1 < path.nodes.size(); ++segment) {
        for (int k = 1; k <= kPathSamples; ++k) {
            // The segment's last sample is its end point, so the polyline meets every point.
            const glm::vec3 point =
                k == kPathSamples ? path.nodes[segment + 1]
                                  : CatmullRom(path.nodes, segment, static_cast<float>(k) / kPathSamples);
            path.lengths.push_back(path.lengths.back() + glm::length(point - path.samples.back()));
            path.samples.push_back(point);
        }
    }
}

// Half-waves of falling height; the backswings are scaled by the elasticity.
float PunchWave(const TransformTween::Punch& punch, float f) {
    if (f <= 0.f || f >= 1.f) {
        return 0.f;
    }
    const float x = f * static_cast<float>(punch.swings);
    const int wave = std::min(static_cast<int>(x), punch.swings - 1);
    const float height = static_cast<float>(punch.swings - wave) / static_cast<float>(punch.swings);
    float s = std::sin(std::numbers::pi_v<float> * x);
    if (s < 0.f) {
        s *= punch.elasticity;
    }
    return height * s;
}

}  // namespace

TransformTween::TransformTween(Transform& transform, Channel channel, Motion motion)
    : object_(&transform.GetGameObject()), channel_(channel), motion_(std::move(motion)) {
    target = &transform;
    if (auto* path = std::get_if<Path>(&motion_)) {
        // Reserved now so that starting the tween does not allocate.
        const std::size_t samples = (path->nodes.size() - 1) * kPathSamples + 1;
        path->samples.reserve(samples);
        path->lengths.reserve(samples);
    }
}

void TransformTween::Begin() {
    std::visit(
        [this](auto& m) {
            using M = std::decay_t<decltype(m)>;
            if constexpr (std::is_same_v<M, Turn>) {
                m.start = ReadRotation();
            } else if constexpr (std::is_same_v<M, Spin>) {
                m.start = math::EulerAngles(ReadRotation());
            } else if constexpr (std::is_same_v<M, Path>) {
                BuildPath(m, ReadVector());
            } else {
                m.start = ReadVector();
            }
        },
        motion_);
}

void TransformTween::Apply(float time) {
    const float f = Fraction(time);
    std::visit(
        [this, f](auto& m) {
            using M = std::decay_t<decltype(m)>;
            if constexpr (std::is_same_v<M, Line>) {
                glm::vec3 value = glm::all(m.axes) ? glm::vec3(0.f) : ReadVector();
                for (int i = 0; i < 3; ++i) {
                    if (m.axes[i]) {
                        value[i] = m.start[i] * (1.f - f) + m.end[i] * f;
                    }
                }
                WriteVector(value);
            } else if constexpr (std::is_same_v<M, Turn>) {
                WriteRotation(f >= 1.f ? m.end : glm::normalize(glm::slerp(m.start, m.end, f)));
            } else if constexpr (std::is_same_v<M, Spin>) {
                WriteRotation(math::Euler(Mix(m.start, m.end, f)));
            } else if constexpr (std::is_same_v<M, Jump>) {
                glm::vec3 value = Mix(m.start, m.end, f);
                const float x = std::clamp(f, 0.f, 1.f) * static_cast<float>(m.jumps);
                const float u = x - std::floor(x);
                value.y += m.power * 4.f * u * (1.f - u);
                WriteVector(value);
            } else if constexpr (std::is_same_v<M, Punch>) {
                WriteVector(m.start + m.amount * PunchWave(m, f));
            } else if constexpr (std::is_same_v<M, Shake>) {
                WriteVector(m.start + ShakeOffset(m, f));
            } else {
                WriteVector(PathPoint(m, f));
            }
        },
        motion_);
}

glm::vec3 TransformTween::ShakeOffset(Shake& shake, float f) {
    const float x = std::clamp(f, 0.f, 1.f) * static_cast<float>(shake.segments);
    const int segment = std::min(static_cast<int>(x), shake.segments - 1);
    if (segment != shake.segment) {
        shake.from = shake.segment < 0 ? glm::vec3(0.f) : shake.to;
        shake.segment = segment;
        if (segment == shake.segments - 1) {
            shake.to = glm::vec3(0.f);
        } else {
            // Each shake swings back across the start, turned away by up to `randomness`.
            glm::vec3 direction = Random::OnUnitSphere();
            if (glm::dot(shake.direction, shake.direction) > 0.f) {
                const glm::vec3 back = -shake.direction;
                const glm::vec3 axis = glm::cross(back, direction);
                const float angle = Random::Range(-shake.randomness, shake.randomness);
                direction = glm::length(axis) > math::kEpsilon ? math::AngleAxis(angle, axis) * back : back;
            }
            shake.direction = direction;
            const float height =
                shake.fadeOut ? 1.f - static_cast<float>(segment) / static_cast<float>(shake.segments - 1)
                              : 1.f;
            shake.to = direction * shake.strength * height;
        }
    }
    return Mix(shake.from, shake.to, x - static_cast<float>(segment));
}

glm::vec3 TransformTween::PathPoint(const Path& path, float f) {
    const std::vector<float>& lengths = path.lengths;
    if (lengths.size() < 2 || f <= 0.f) {
        return path.samples.front();
    }
    if (f >= 1.f) {
        return path.samples.back();
    }
    const float distance = f * lengths.back();
    const auto above = std::upper_bound(lengths.begin(), lengths.end(), distance);
    const std::size_t i =
        std::min<std::size_t>(static_cast<std::size_t>(above - lengths.begin()) - 1, lengths.size() - 2);
    const float span = lengths[i + 1] - lengths[i];
    return Mix(path.samples[i], path.samples[i + 1], span > 0.f ? (distance - lengths[i]) / span : 0.f);
}

glm::vec3 TransformTween::ReadVector() const {
    const Transform& transform = object_->GetTransform();
    switch (channel_) {
        case Channel::Position:
            return transform.Position();
        case Channel::LocalPosition:
            return transform.LocalPosition();
        default:
            return transform.LocalScale();
    }
}

void TransformTween::WriteVector(const glm::vec3& value) {
    Transform& transform = object_->GetTransform();
    switch (channel_) {
        case Channel::Position:
            transform.SetPosition(value);
            break;
        case Channel::LocalPosition:
            transform.SetLocalPosition(value);
            break;
        default:
            transform.SetLocalScale(value);
            break;
    }
}

glm::quat TransformTween::ReadRotation() const {
    const Transform& transform = object_->GetTransform();
    return channel_ == Channel::Rotation ? transform.Rotation() : transform.LocalRotation();
}

void TransformTween::WriteRotation(const glm::quat& value) {
    Transform& transform = object_->GetTransform();
    if (channel_ == Channel::Rotation) {
        transform.SetRotation(value);
    } else {
        transform.SetLocalRotation(value);
    }
}

}  // namespace engine::detail
