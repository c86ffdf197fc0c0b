#include "engine/tween/SequenceNode.h"

#include <algorithm>

namespace engine::detail {

bool SequenceNode::Accepts(const TweenNode& child) const {
    return CanBuild() && &child != this && !child.IsDead() && !child.HasStarted() && !child.parent;
}

void SequenceNode::Insert(double time, std::unique_ptr<TweenNode> child) {
    lastInsertTime_ = time;
    child->parent = this;
    if (child->loops < 0) {
        child->loops = 1;
    }
    const double start = time + child->delay;
    child->delay = 0.f;
    duration = std::max(duration, static_cast<float>(start + child->TotalDuration()));
    Add({start, std::move(child), {}});
}

void SequenceNode::InsertCallback(double time, std::function<void()> callback) {
    duration = std::max(duration, static_cast<float>(time));
    Add({time, nullptr, std::move(callback)});
}

void SequenceNode::PrependInterval(float seconds) {
    for (Item& item : items_) {
        item.time += seconds;
    }
    lastInsertTime_ += seconds;
    duration += seconds;
}

void SequenceNode::Add(Item item) {
    // After the last item of the same time, so equal times keep the order they were added in.
    const auto at = std::upper_bound(items_.begin(), items_.end(), item.time,
                                     [](double time, const Item& other) { return time < other.time; });
    items_.insert(at, std::move(item));
}

void SequenceNode::Apply(float time) {
    double t = time;
    if (ease != Ease::Linear && duration > 0.f) {
        t = std::clamp(static_cast<double>(duration * EaseValue(ease, time / duration)), 0.0,
                       static_cast<double>(duration));
    }
    // The cursor moves before a callback runs, so a callback that completes this sequence
    // carries on from there instead of firing again.
    const double from = cursor_;
    if (t >= from) {
        for (Item& item : items_) {
            if (item.node) {
                if (t >= item.time || item.node->HasStarted()) {
                    item.node->Seek(t - item.time);
                }
            } else if (from < item.time && item.time <= t) {
                cursor_ = item.time;
                item.callback();
            }
            if (IsDead()) {
                return;
            }
        }
    } else {
        for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
            if (it->node) {
                if (it->node->HasStarted()) {
                    it->node->Seek(t - it->time);
                }
            } else if (t <= it->time && it->time < from) {
                cursor_ = it->time;
                it->callback();
            }
            if (IsDead()) {
                return;
            }
        }
    }
    cursor_ = t;
}

void SequenceNode::RewindChildren() {
    // Latest first, so where several children move one thing the earliest start value stays.
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        if (it->node) {
            it->node->Rewind();
            if (IsDead()) {
                return;
            }
        }
    }
    cursor_ = -1.0;
}

void SequenceNode::OnKilled() {
    for (Item& item : items_) {
        if (item.node) {
            item.node->Kill();
        }
    }
}

}  // namespace engine::detail
