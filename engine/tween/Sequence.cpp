#include "engine/tween/Sequence.h"

#include "engine/core/CurrentInstance.h"
#include "engine/core/Log.h"
#include "engine/tween/SequenceNode.h"
#include "engine/tween/TweenManager.h"

namespace engine {

detail::SequenceNode* Sequence::Builder() const {
    auto* sequence = static_cast<detail::SequenceNode*>(Node());
    if (!sequence || !sequence->CanBuild()) {
        Log::Warning("Sequence: can only be built before it starts");
        return nullptr;
    }
    return sequence;
}

Sequence& Sequence::Place(const Tween& tween, float time, bool join) {
    detail::SequenceNode* sequence = Builder();
    if (!sequence) {
        return *this;
    }
    detail::TweenNode* child = tween.Node();
    if (!child || !sequence->Accepts(*child)) {
        Log::Warning("Sequence: refused a tween that has started, has ended or sits in a sequence");
        return *this;
    }
    std::unique_ptr<detail::TweenNode> owned = CurrentInstance<TweenManager>::Get().Adopt(*child);
    if (!owned) {
        Log::Warning("Sequence: the tween belongs to no running tween manager");
        return *this;
    }
    if (join) {
        sequence->Join(std::move(owned));
    } else if (time < 0.f) {
        sequence->Append(std::move(owned));
    } else {
        sequence->Insert(time, std::move(owned));
    }
    return *this;
}

Sequence& Sequence::Append(const Tween& tween) {
    return Place(tween, -1.f, false);
}

Sequence& Sequence::Join(const Tween& tween) {
    return Place(tween, 0.f, true);
}

Sequence& Sequence::Insert(float time, const Tween& tween) {
    return Place(tween, std::max(time, 0.f), false);
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (detail::SequenceNode* sequence = Builder()) {
        sequence->AppendCallback(std::move(callback));
    }
    return *this;
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> callback) {
    if (detail::SequenceNode* sequence = Builder()) {
        sequence->InsertCallback(std::max(time, 0.f), std::move(callback));
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (detail::SequenceNode* sequence = Builder()) {
        sequence->AppendInterval(std::max(seconds, 0.f));
    }
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (detail::SequenceNode* sequence = Builder()) {
        sequence->PrependInterval(std::max(seconds, 0.f));
    }
    return *this;
}

}  // namespace engine
