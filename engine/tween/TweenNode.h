#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine::detail {

class SequenceNode;

// The playhead of one tween: delay, loops, start/update/complete/kill callbacks. Kinds say what
// a point in time means by overriding Begin (read start values) and Apply.
//
// Every step checks after each callback whether the tween is still alive, since a callback may
// kill it, or kill or complete anything else. Memory is only freed by the manager after the
// tween phase, so a dead node stays readable until then.
class TweenNode {
public:
    TweenNode() : life(std::make_shared<TweenLife>(TweenLife{this, false})) {}
    virtual ~TweenNode() { life->node = nullptr; }
    TweenNode(const TweenNode&) = delete;
    TweenNode& operator=(const TweenNode&) = delete;

    // Settings, written through the handles.
    Ease ease = Ease::Default;
    float duration = 0.f;
    float delay = 0.f;
    int loops = 1;  // -1: forever
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    bool paused = false;
    const void* target = nullptr;
    std::optional<int> id;
    Ref<const Object> targetObject;  // set when the target is a scene object
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    std::function<void()> onKill;
    std::vector<std::function<void(bool)>> endListeners;

    std::shared_ptr<TweenLife> life;
    SequenceNode* parent = nullptr;

    bool IsDead() const { return dead_; }
    bool IsComplete() const { return life->complete; }
    bool HasStarted() const { return started_; }
    double Elapsed() const { return static_cast<double>(loop_) * duration + loopTime_; }
    // All loops; infinity when looping forever.
    double TotalDuration() const;

    // A root tween's frame: the delay first, then play time. Kills the tween if its target is gone.
    void Tick(double dt);
    // Plays forward by dt, through loop ends, completing at the end of the last loop.
    void Advance(double dt);
    // Puts the playhead at `elapsed`, forwards or backwards; how sequences drive their children.
    void Seek(double elapsed);
    // Jumps to the end of the last loop (endless: of the next forward loop) and completes.
    void Complete();
    // Ends the tween without completing it; OnKill fires. A no-op once dead.
    void Kill();
    // Back to the start values so the tween can play again (a restarting parent's new loop).
    void Rewind();

protected:
    virtual void Begin() {}
    // Shows the tween at `time` within one loop, in [0, duration].
    virtual void Apply(float time) = 0;
    // Rewind() of a child: show the start again.
    virtual void OnRewind() { ApplyLoop(0, 0.0); }
    // A restarting loop; the next Apply shows the new time, so only sequences have work here.
    virtual void OnLoopRestart() {}
    virtual void OnKilled() {}
    virtual bool TargetGone() const { return targetObject.LifeBlock() && !targetObject; }

    // The eased fraction at `time` within a loop.
    float Fraction(float time) const { return duration > 0.f ? EaseValue(ease, time / duration) : 1.f; }
    bool ApplyLoop(std::int64_t loop, double time);

private:
    bool Start();
    bool IsLastLoop() const { return duration <= 0.f || (loops >= 0 && loop_ + 1 >= loops); }
    // Shows the playhead, fires OnUpdate and, when told, completes.
    void Show(bool finish);
    void Finish();

    std::int64_t loop_ = 0;
    double loopTime_ = 0.0;
    double delayElapsed_ = 0.0;
    bool delayDone_ = false;
    bool started_ = false;
    bool dead_ = false;
};

}  // namespace engine::detail
