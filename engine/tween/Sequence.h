#pragma once

#include <functional>

#include "engine/tween/Tween.h"

namespace engine {

namespace detail {
class SequenceNode;
}

// A handle to a timeline of tweens and callbacks, made by TweenManager::CreateSequence. Its own
// ease bends the whole timeline and is Linear unless set. It can be built until it starts (its
// first update); a tween that has started, sits in a sequence already or has ended is refused
// with a warning.
class Sequence : public TweenControls<Sequence> {
public:
    Sequence() = default;

    // At the end of the timeline.
    Sequence& Append(const Tween& tween);
    // At the same time as the tween added last.
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float time, const Tween& tween);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float time, std::function<void()> callback);
    Sequence& AppendInterval(float seconds);
    // Moves everything so far later by `seconds`.
    Sequence& PrependInterval(float seconds);

    // So a sequence can go into another one, or be kept as a Tween.
    operator Tween() const { return Tween(life_); }

private:
    friend class TweenManager;
    explicit Sequence(std::shared_ptr<detail::TweenLife> life) : TweenControls(std::move(life)) {}

    detail::SequenceNode* Builder() const;
    Sequence& Place(const Tween& tween, float time, bool join);
};

extern template class TweenControls<Sequence>;

}  // namespace engine
