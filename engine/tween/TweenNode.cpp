#include "engine/tween/TweenNode.h"

#include <algorithm>
#include <limits>

namespace engine::detail {
namespace {
// Sums of float frame times miss exact ends by a hair (50 frames of 0.02 s fall short of 1 s).
constexpr double kTimeEpsilon = 1e-5;
}  // namespace

double TweenNode::TotalDuration() const {
    if (loops < 0 && duration > 0.f) {
        return std::numeric_limits<double>::infinity();
    }
    return static_cast<double>(duration) * std::max(loops, 1);
}

void TweenNode::Tick(double dt) {
    if (dead_) {
        return;
    }
    if (TargetGone()) {
        Kill();
        return;
    }
    if (paused) {
        return;
    }
    if (!delayDone_) {
        delayElapsed_ += dt;
        if (delayElapsed_ < delay - kTimeEpsilon) {
            return;
        }
        dt = std::max(0.0, delayElapsed_ - delay);
        delayDone_ = true;
    }
    Advance(dt);
}

void TweenNode::Advance(double dt) {
    if (dead_ || life->complete || (!started_ && !Start())) {
        return;
    }
    loopTime_ += dt;
    while (loopTime_ >= duration - kTimeEpsilon) {
        if (IsLastLoop()) {
            loopTime_ = duration;
            break;
        }
        if (!ApplyLoop(loop_, duration)) {
            return;
        }
        loopTime_ = std::max(0.0, loopTime_ - duration);
        ++loop_;
        if (loopType == LoopType::Restart) {
            OnLoopRestart();
            if (dead_) {
                return;
            }
        }
    }
    Show(loopTime_ >= duration && IsLastLoop());
}

void TweenNode::Seek(double elapsed) {
    if (dead_) {
        return;
    }
    elapsed = std::clamp(elapsed, 0.0, TotalDuration());
    const double now = Elapsed();
    if (started_ && elapsed == now) {
        return;
    }
    if (elapsed > now || !started_) {
        Advance(elapsed - now);
        return;
    }
    life->complete = false;
    loop_ = duration > 0.f ? std::min<std::int64_t>(static_cast<std::int64_t>(elapsed / duration),
                                                    std::max(loops, 1) - 1)
                           : 0;
    loopTime_ = elapsed - static_cast<double>(loop_) * duration;
    Show(false);
}

void TweenNode::Complete() {
    if (dead_ || life->complete || (!started_ && !Start())) {
        return;
    }
    if (loops >= 0) {
        loop_ = std::max(loops, 1) - 1;
    } else if (loopType == LoopType::Yoyo && loop_ % 2 == 1) {
        ++loop_;
    }
    loopTime_ = duration;
    Show(true);
}

void TweenNode::Kill() {
    if (dead_) {
        return;
    }
    dead_ = true;
    OnKilled();
    if (onKill) {
        onKill();
    }
    // Nothing joins the list from here on: OnEnd on a dead tween runs the listener at once.
    for (const auto& listener : endListeners) {
        listener(life->complete);
    }
}

void TweenNode::Rewind() {
    if (dead_ || !started_) {
        return;
    }
    life->complete = false;
    loop_ = 0;
    loopTime_ = 0.0;
    OnRewind();
}

bool TweenNode::ApplyLoop(std::int64_t loop, double time) {
    if (TargetGone()) {
        Kill();
        return false;
    }
    const bool backward = loopType == LoopType::Yoyo && loop % 2 == 1;
    Apply(static_cast<float>(backward ? duration - time : time));
    return !dead_;
}

void TweenNode::Show(bool finish) {
    if (!ApplyLoop(loop_, loopTime_)) {
        return;
    }
    if (onUpdate) {
        onUpdate();
        if (dead_) {
            return;
        }
    }
    if (finish) {
        Finish();
    }
}

bool TweenNode::Start() {
    if (TargetGone()) {
        Kill();
        return false;
    }
    started_ = true;
    delayDone_ = true;
    Begin();
    if (onStart) {
        onStart();
    }
    return !dead_;
}

void TweenNode::Finish() {
    life->complete = true;
    if (onComplete) {
        onComplete();
    }
    // Inside a sequence a finished tween may play again when the sequence loops; the sequence's
    // own end ends it.
    if (!parent) {
        Kill();
    }
}

}  // namespace engine::detail
