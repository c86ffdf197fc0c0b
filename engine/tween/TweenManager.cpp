#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/MathUtil.h"
#include "engine/tween/SequenceNode.h"
#include "engine/tween/TransformTween.h"

namespace engine {
namespace {

using detail::TransformTween;
using Channel = TransformTween::Channel;

// Nothing to show: a delayed call is all delay and OnComplete.
class DelayNode final : public detail::TweenNode {
protected:
    void Apply(float) override {}
};

std::unique_ptr<detail::TweenNode> Make(Transform& transform, Channel channel,
                                        TransformTween::Motion motion) {
    return std::make_unique<TransformTween>(transform, channel, std::move(motion));
}

TransformTween::Line Axis(int axis, float end) {
    TransformTween::Line line{glm::vec3(0.f), glm::bvec3(false)};
    line.end[axis] = end;
    line.axes[axis] = true;
    return line;
}

TransformTween::Motion Turn(const glm::vec3& euler, RotateMode mode) {
    if (mode == RotateMode::Beyond360) {
        return TransformTween::Spin{euler};
    }
    return TransformTween::Turn{math::Euler(euler)};
}

// How many swings or shakes a duration holds at `perSecond`, at least `minimum`.
int CountFor(float duration, int perSecond, int minimum) {
    return std::max(minimum, static_cast<int>(std::lround(static_cast<float>(perSecond) * duration)));
}

TransformTween::Punch Punch(const glm::vec3& amount, float duration, int vibrato, float elasticity) {
    return {amount, CountFor(duration, vibrato, 1), std::clamp(elasticity, 0.f, 1.f)};
}

TransformTween::Shake Shake(const glm::vec3& strength, float duration, int vibrato, float randomness,
                            bool fadeOut) {
    return {strength, CountFor(duration, vibrato, 2), randomness, fadeOut};
}

TransformTween::Path PathThrough(const std::vector<glm::vec3>& points) {
    TransformTween::Path path;
    path.nodes.reserve(points.size() + 1);
    path.nodes.emplace_back(0.f);  // the start, read when the tween starts
    path.nodes.insert(path.nodes.end(), points.begin(), points.end());
    return path;
}

}  // namespace

TweenManager::TweenManager() = default;
TweenManager::~TweenManager() = default;

Tween TweenManager::Add(std::unique_ptr<detail::TweenNode> node, float duration) {
    node->duration = std::max(duration, 0.f);
    Tween handle(node->life);
    roots_.push_back(std::move(node));
    return handle;
}

Tween TweenManager::Move(Transform& transform, const glm::vec3& end, float duration) {
    return Add(Make(transform, Channel::Position, TransformTween::Line{end}), duration);
}
Tween TweenManager::MoveX(Transform& transform, float end, float duration) {
    return Add(Make(transform, Channel::Position, Axis(0, end)), duration);
}
Tween TweenManager::MoveY(Transform& transform, float end, float duration) {
    return Add(Make(transform, Channel::Position, Axis(1, end)), duration);
}
Tween TweenManager::MoveZ(Transform& transform, float end, float duration) {
    return Add(Make(transform, Channel::Position, Axis(2, end)), duration);
}
Tween TweenManager::LocalMove(Transform& transform, const glm::vec3& end, float duration) {
    return Add(Make(transform, Channel::LocalPosition, TransformTween::Line{end}), duration);
}
Tween TweenManager::LocalMoveX(Transform& transform, float end, float duration) {
    return Add(Make(transform, Channel::LocalPosition, Axis(0, end)), duration);
}
Tween TweenManager::LocalMoveY(Transform& transform, float end, float duration) {
    return Add(Make(transform, Channel::LocalPosition, Axis(1, end)), duration);
}
Tween TweenManager::LocalMoveZ(Transform& transform, float end, float duration) {
    return Add(Make(transform, Channel::LocalPosition, Axis(2, end)), duration);
}

Tween TweenManager::Rotate(Transform& transform, const glm::quat& end, float duration) {
    return Add(Make(transform, Channel::Rotation, TransformTween::Turn{glm::normalize(end)}), duration);
}
Tween TweenManager::Rotate(Transform& transform, const glm::vec3& endEulerDegrees, float duration,
                           RotateMode mode) {
    return Add(Make(transform, Channel::Rotation, Turn(endEulerDegrees, mode)), duration);
}
Tween TweenManager::LocalRotate(Transform& transform, const glm::quat& end, float duration) {
    return Add(Make(transform, Channel::LocalRotation, TransformTween::Turn{glm::normalize(end)}), duration);
}
Tween TweenManager::LocalRotate(Transform& transform, const glm::vec3& endEulerDegrees, float duration,
                                RotateMode mode) {
    return Add(Make(transform, Channel::LocalRotation, Turn(endEulerDegrees, mode)), duration);
}

Tween TweenManager::Scale(Transform& transform, const glm::vec3& end, float duration) {
    return Add(Make(transform, Channel::LocalScale, TransformTween::Line{end}), duration);
}
Tween TweenManager::Scale(Transform& transform, float end, float duration) {
    return Scale(transform, glm::vec3(end), duration);
}
Tween TweenManager::ScaleX(Transform& transform, float end, float duration) {
    return Add(Make(transform, Channel::LocalScale, Axis(0, end)), duration);
}
Tween TweenManager::ScaleY(Transform& transform, float end, float duration) {
    return Add(Make(transform, Channel::LocalScale, Axis(1, end)), duration);
}
Tween TweenManager::ScaleZ(Transform& transform, float end, float duration) {
    return Add(Make(transform, Channel::LocalScale, Axis(2, end)), duration);
}

Tween TweenManager::Jump(Transform& transform, const glm::vec3& end, float power, int jumps, float duration) {
    return Add(Make(transform, Channel::Position, TransformTween::Jump{end, power, std::max(jumps, 1)}),
               duration);
}
Tween TweenManager::LocalJump(Transform& transform, const glm::vec3& end, float power, int jumps,
                              float duration) {
    return Add(Make(transform, Channel::LocalPosition, TransformTween::Jump{end, power, std::max(jumps, 1)}),
               duration);
}

Tween TweenManager::PunchScale(Transform& transform, const glm::vec3& punch, float duration, int vibrato,
                               float elasticity) {
    return Add(Make(transform, Channel::LocalScale, Punch(punch, duration, vibrato, elasticity)), duration);
}
Tween TweenManager::PunchPosition(Transform& transform, const glm::vec3& punch, float duration, int vibrato,
                                  float elasticity) {
    return Add(Make(transform, Channel::LocalPosition, Punch(punch, duration, vibrato, elasticity)),
               duration);
}
Tween TweenManager::ShakeScale(Transform& transform, float duration, const glm::vec3& strength, int vibrato,
                               float randomness, bool fadeOut) {
    return Add(Make(transform, Channel::LocalScale, Shake(strength, duration, vibrato, randomness, fadeOut)),
               duration);
}
Tween TweenManager::ShakePosition(Transform& transform, float duration, const glm::vec3& strength,
                                  int vibrato, float randomness, bool fadeOut) {
    return Add(
        Make(transform, Channel::LocalPosition, Shake(strength, duration, vibrato, randomness, fadeOut)),
        duration);
}

Tween TweenManager::Path(Transform& transform, const std::vector<glm::vec3>& points, float duration) {
    return Add(Make(transform, Channel::Position, PathThrough(points)), duration);
}
Tween TweenManager::LocalPath(Transform& transform, const std::vector<glm::vec3>& points, float duration) {
    return Add(Make(transform, Channel::LocalPosition, PathThrough(points)), duration);
}

Tween TweenManager::DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
    auto node = std::make_unique<DelayNode>();
    node->delay = std::max(delay, 0.f);
    node->unscaled = ignoreTimeScale;
    node->onComplete = std::move(callback);
    return Add(std::move(node), 0.f);
}

Sequence TweenManager::CreateSequence() {
    return Sequence(Add(std::make_unique<detail::SequenceNode>(), 0.f).life_);
}

template <class Match>
int TweenManager::KillWhere(const Match& match, bool complete) {
    int ended = 0;
    const std::size_t count = roots_.size();
    for (std::size_t i = 0; i < count; ++i) {
        detail::TweenNode* node = roots_[i].get();
        if (!node || node->IsDead() || !match(*node)) {
            continue;
        }
        if (complete) {
            node->Complete();
        }
        node->Kill();
        ++ended;
    }
    return ended;
}

int TweenManager::Kill(const void* target, bool complete) {
    if (!target) {
        return 0;
    }
    return KillWhere([target](const detail::TweenNode& node) { return node.target == target; }, complete);
}

int TweenManager::KillById(int id, bool complete) {
    return KillWhere([id](const detail::TweenNode& node) { return node.id == id; }, complete);
}

int TweenManager::KillAll(bool complete) {
    return KillWhere([](const detail::TweenNode&) { return true; }, complete);
}

int TweenManager::ActiveCount() const {
    return static_cast<int>(std::count_if(roots_.begin(), roots_.end(),
                                          [](const auto& node) { return node && !node->IsDead(); }));
}

void TweenManager::Update() {
    const double scaled = Time::DeltaTime();
    const double unscaled = Time::UnscaledDeltaTime();
    // Tweens made by callbacks of this pass are past `count` and wait for the next frame.
    const std::size_t count = roots_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (detail::TweenNode* node = roots_[i].get()) {
            node->Tick(node->unscaled ? unscaled : scaled);
        }
    }
    std::erase_if(roots_,
                  [](const std::unique_ptr<detail::TweenNode>& node) { return !node || node->IsDead(); });
}

std::unique_ptr<detail::TweenNode> TweenManager::Adopt(detail::TweenNode& node) {
    // The tween to adopt was usually made just before, so look from the back.
    for (auto it = roots_.rbegin(); it != roots_.rend(); ++it) {
        if (it->get() == &node) {
            return std::move(*it);
        }
    }
    return nullptr;
}

}  // namespace engine
