#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace engine {

namespace detail {
class TweenNode;
// Shared by a tween and its handles. It outlives the tween, so a handle can still tell how the
// tween ended after its memory is gone.
struct TweenLife {
    TweenNode* node = nullptr;
    bool complete = false;
};
}  // namespace detail

enum class LoopType {
    Restart,  // every loop plays from the start again
    Yoyo,     // every second loop plays backwards
};

// Settings and controls shared by the Tween and Sequence handles. Copying a handle copies one
// shared pointer; once its tween has ended (completed or killed) every call is a no-op and every
// query answers as for an ended tween.
//
// Tweens inside a sequence are driven by it: their delay and loops are read when they are
// added, Pause/Play/Complete/Kill on their own handles do nothing, and they end with it.
template <class Self>
class TweenControls {
public:
    Self& SetEase(Ease ease);
    // Seconds before the first update; only before the tween has started.
    Self& SetDelay(float seconds);
    // count -1 loops forever (inside a sequence: once).
    Self& SetLoops(int count, LoopType type = LoopType::Restart);
    // true: driven by unscaled time, so the time scale neither slows nor stops it.
    Self& SetUpdate(bool unscaled);
    // A key for TweenManager::Kill/Complete. When it is a scene object (a component or game
    // object) the tween is also killed, quietly, once that object is destroyed.
    template <class T>
    Self& SetTarget(T* target) {
        if constexpr (std::is_base_of_v<Object, std::remove_cv_t<T>>) {
            return SetTargetKey(target, target);
        } else {
            return SetTargetKey(target, nullptr);
        }
    }
    Self& SetId(int id);

    // OnStart: the first update after the delay. OnUpdate: every update. OnComplete: the end
    // was reached. OnKill: the tween has ended for any reason; it comes after OnComplete when
    // the tween completed, so it is the one hook that always fires once. Each replaces the last.
    Self& OnStart(std::function<void()> callback);
    Self& OnUpdate(std::function<void()> callback);
    Self& OnComplete(std::function<void()> callback);
    Self& OnKill(std::function<void()> callback);
    // For awaiting: adds a listener told once, after OnKill, whether the tween completed.
    // Listeners add up and leave the callbacks above alone; on an ended tween it runs at once.
    Self& OnEnd(std::function<void(bool completed)> listener);

    Self& Pause();
    Self& Play();

    // Not yet ended: waiting for its delay, playing or paused.
    bool IsActive() const;
    bool IsPlaying() const;
    // Reached its end, as opposed to being killed before it.
    bool IsComplete() const;
    // Play time so far over all loops, without the delay.
    float Elapsed() const;
    // One loop, or all of them (infinity when looping forever).
    float Duration(bool includeLoops = false) const;

    // Jumps to the end and fires OnComplete (then OnKill). An endless tween ends where a
    // forward loop ends.
    void Complete();
    void Kill(bool complete = false);

protected:
    TweenControls() = default;
    explicit TweenControls(std::shared_ptr<detail::TweenLife> life) : life_(std::move(life)) {}

    // The tween while it exists (an ended one until it is freed after the tween phase).
    detail::TweenNode* Node() const { return life_ ? life_->node : nullptr; }
    // The tween when this handle may steer it: not ended and not inside a sequence.
    detail::TweenNode* RootNode() const;

    std::shared_ptr<detail::TweenLife> life_;

private:
    Self& SetTargetKey(const void* key, const Object* object);
    Self& SetCallback(std::function<void()> detail::TweenNode::*field, std::function<void()> callback);
    Self& Me() { return static_cast<Self&>(*this); }
};

// A handle to one tween made by TweenManager. A default one refers to nothing.
class Tween : public TweenControls<Tween> {
public:
    Tween() = default;

private:
    friend class TweenManager;
    friend class Sequence;
    explicit Tween(std::shared_ptr<detail::TweenLife> life) : TweenControls(std::move(life)) {}
};

extern template class TweenControls<Tween>;

}  // namespace engine
