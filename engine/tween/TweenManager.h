#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/ValueTween.h"

namespace engine {

class Transform;

enum class RotateMode {
    Fast,       // the shortest way to the end rotation
    Beyond360,  // Euler angles as numbers: a turn to -360 about z spins once
};

// Makes, runs and ends the tweens of the engine (Engine::Tweens()). It runs in the frame's tween
// phase: a tween made before that phase (in Update, say) first advances in the same frame by
// that frame's whole delta; one made during or after it (by a tween callback, in LateUpdate)
// first advances in the next frame. Scaled tweens use Time::DeltaTime(), unscaled ones
// Time::UnscaledDeltaTime().
//
// Tweens on a transform hold a Ref to its game object and are killed quietly (OnKill, no
// OnComplete) once it is destroyed. A transform tween's target is its Transform, and reading
// start values happens when the tween starts (after its delay, or when its sequence reaches it).
// When the manager goes with the engine, live tweens are dropped without callbacks.
class TweenManager {
public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // A value from the getter's reading at the start to `end` (float, vec2, vec3 or vec4).
    template <TweenValue T>
    Tween To(std::type_identity_t<std::function<T()>> getter,
             std::type_identity_t<std::function<void(T)>> setter, const T& end, float duration) {
        return Add(std::make_unique<detail::ValueTween<T>>(std::move(getter), std::move(setter), end, end),
                   duration);
    }
    // A value with no property behind it, handed to `onValue` every update.
    template <TweenValue T>
    Tween Virtual(const T& from, const T& to, float duration,
                  std::type_identity_t<std::function<void(T)>> onValue) {
        return Add(std::make_unique<detail::ValueTween<T>>(nullptr, std::move(onValue), from, to), duration);
    }

    Tween Move(Transform& transform, const glm::vec3& end, float duration);
    Tween MoveX(Transform& transform, float end, float duration);
    Tween MoveY(Transform& transform, float end, float duration);
    Tween MoveZ(Transform& transform, float end, float duration);
    Tween LocalMove(Transform& transform, const glm::vec3& end, float duration);
    Tween LocalMoveX(Transform& transform, float end, float duration);
    Tween LocalMoveY(Transform& transform, float end, float duration);
    Tween LocalMoveZ(Transform& transform, float end, float duration);

    Tween Rotate(Transform& transform, const glm::quat& end, float duration);
    Tween Rotate(Transform& transform, const glm::vec3& endEulerDegrees, float duration,
                 RotateMode mode = RotateMode::Fast);
    Tween LocalRotate(Transform& transform, const glm::quat& end, float duration);
    Tween LocalRotate(Transform& transform, const glm::vec3& endEulerDegrees, float duration,
                      RotateMode mode = RotateMode::Fast);

    // Local scale.
    Tween Scale(Transform& transform, const glm::vec3& end, float duration);
    Tween Scale(Transform& transform, float end, float duration);
    Tween ScaleX(Transform& transform, float end, float duration);
    Tween ScaleY(Transform& transform, float end, float duration);
    Tween ScaleZ(Transform& transform, float end, float duration);

    // To `end` in `jumps` arcs rising `power` above the straight line (on y), landing on `end`.
    Tween Jump(Transform& transform, const glm::vec3& end, float power, int jumps, float duration);
    Tween LocalJump(Transform& transform, const glm::vec3& end, float power, int jumps, float duration);

    // Out by `punch` and back through shrinking swings to the start. `vibrato` is swings per
    // second; `elasticity` (0..1) scales how far each swing goes past the start.
    Tween PunchScale(Transform& transform, const glm::vec3& punch, float duration, int vibrato = 10,
                     float elasticity = 1.f);
    Tween PunchPosition(Transform& transform, const glm::vec3& punch, float duration, int vibrato = 10,
                        float elasticity = 1.f);
    // Random offsets within `strength` (per axis), `vibrato` a second, each turned up to
    // `randomness` degrees from swinging straight back; ends at the start. Uses engine::Random.
    Tween ShakeScale(Transform& transform, float duration, const glm::vec3& strength, int vibrato = 10,
                     float randomness = 90.f, bool fadeOut = true);
    Tween ShakePosition(Transform& transform, float duration, const glm::vec3& strength, int vibrato = 10,
                        float randomness = 90.f, bool fadeOut = true);

    // From where the transform is at the start through `points`, on a Catmull-Rom curve at
    // constant speed.
    Tween Path(Transform& transform, const std::vector<glm::vec3>& points, float duration);
    Tween LocalPath(Transform& transform, const std::vector<glm::vec3>& points, float duration);

    // `callback` after `delay` seconds. It is the tween's OnComplete: killing the tween stops it,
    // completing it calls it at once.
    Tween DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = false);

    Sequence CreateSequence();

    // Kill or complete every tween whose target (SetTarget; a transform tween's own transform)
    // or id is the one given; tweens inside sequences are reached only through their sequence.
    // Completing runs each one's OnComplete, in the order they were made. Tweens made by those
    // callbacks are left alone. Each returns how many tweens it ended.
    int Kill(const void* target, bool complete = false);
    int Complete(const void* target) { return Kill(target, true); }
    int KillById(int id, bool complete = false);
    int CompleteById(int id) { return KillById(id, true); }
    int KillAll(bool complete = false);

    // Tweens not yet ended, sequences counting as one.
    int ActiveCount() const;

    // The tween phase of the frame.
    void Update();

private:
    friend class Sequence;

    Tween Add(std::unique_ptr<detail::TweenNode> node, float duration);
    template <class Match>
    int KillWhere(const Match& match, bool complete);
    // Hands a root tween over to the sequence that takes it.
    std::unique_ptr<detail::TweenNode> Adopt(detail::TweenNode& node);

    // Root tweens in the order they were made; an entry is empty once a sequence took it.
    std::vector<std::unique_ptr<detail::TweenNode>> roots_;
};

}  // namespace engine
