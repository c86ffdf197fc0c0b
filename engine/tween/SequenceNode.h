#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenNode.h"

namespace engine::detail {

// A timeline of tweens and callbacks. Children are played by seeking them to the timeline's
// time; a child that has not been reached is left alone, so it reads its start values when the
// timeline gets to it (a move appended after another starts where the first one ended).
// Within one step the items are visited in order of their start times.
class SequenceNode final : public TweenNode {
public:
    SequenceNode() { ease = Ease::Linear; }

    // Building ends when the sequence starts. The child must be a root tween that has not
    // started; its delay becomes an offset in the timeline and endless loops become one.
    bool CanBuild() const { return !HasStarted() && !IsDead() && !parent; }
    bool Accepts(const TweenNode& child) const;
    // The sequence owns its children from here on.
    void Insert(double time, std::unique_ptr<TweenNode> child);
    void InsertCallback(double time, std::function<void()> callback);
    void Append(std::unique_ptr<TweenNode> child) { Insert(duration, std::move(child)); }
    void Join(std::unique_ptr<TweenNode> child) { Insert(lastInsertTime_, std::move(child)); }
    void AppendCallback(std::function<void()> callback) { InsertCallback(duration, std::move(callback)); }
    void AppendInterval(float seconds) { duration += seconds; }
    void PrependInterval(float seconds);

protected:
    void Apply(float time) override;
    void OnRewind() override { RewindChildren(); }
    void OnLoopRestart() override { RewindChildren(); }
    void OnKilled() override;

private:
    struct Item {
        double time;
        std::unique_ptr<TweenNode> node;  // none for a callback
        std::function<void()> callback;
    };
    void Add(Item item);
    void RewindChildren();

    std::vector<Item> items_;
    double lastInsertTime_ = 0.0;  // where Join puts the next child
    double cursor_ = -1.0;         // the time shown last; before the start of a loop it is -1
};

}  // namespace engine::detail
