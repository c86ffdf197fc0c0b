#include "engine/tween/Tween.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenNode.h"

namespace engine {

template <class Self>
detail::TweenNode* TweenControls<Self>::RootNode() const {
    detail::TweenNode* node = Node();
    return node && !node->IsDead() && !node->parent ? node : nullptr;
}

template <class Self>
Self& TweenControls<Self>::SetEase(Ease ease) {
    if (detail::TweenNode* node = Node()) {
        node->ease = ease;
    }
    return Me();
}

template <class Self>
Self& TweenControls<Self>::SetDelay(float seconds) {
    if (detail::TweenNode* node = RootNode()) {
        if (node->HasStarted()) {
            Log::Warning("Tween: SetDelay after the tween started is ignored");
        } else {
            node->delay = std::max(seconds, 0.f);
        }
    }
    return Me();
}

template <class Self>
Self& TweenControls<Self>::SetLoops(int count, LoopType type) {
    if (detail::TweenNode* node = RootNode()) {
        node->loops = count < 0 ? -1 : std::max(count, 1);
        node->loopType = type;
    }
    return Me();
}

template <class Self>
Self& TweenControls<Self>::SetUpdate(bool unscaled) {
    if (detail::TweenNode* node = RootNode()) {
        node->unscaled = unscaled;
    }
    return Me();
}

template <class Self>
Self& TweenControls<Self>::SetTargetKey(const void* key, const Object* object) {
    if (detail::TweenNode* node = Node()) {
        node->target = key;
        node->targetObject = object ? Ref<const Object>(object) : Ref<const Object>();
    }
    return Me();
}

template <class Self>
Self& TweenControls<Self>::SetId(int id) {
    if (detail::TweenNode* node = Node()) {
        node->id = id;
    }
    return Me();
}

template <class Self>
Self& TweenControls<Self>::SetCallback(std::function<void()> detail::TweenNode::*field,
                                       std::function<void()> callback) {
    if (detail::TweenNode* node = Node()) {
        node->*field = std::move(callback);
    }
    return Me();
}

template <class Self>
Self& TweenControls<Self>::OnStart(std::function<void()> callback) {
    return SetCallback(&detail::TweenNode::onStart, std::move(callback));
}

template <class Self>
Self& TweenControls<Self>::OnUpdate(std::function<void()> callback) {
    return SetCallback(&detail::TweenNode::onUpdate, std::move(callback));
}

template <class Self>
Self& TweenControls<Self>::OnComplete(std::function<void()> callback) {
    return SetCallback(&detail::TweenNode::onComplete, std::move(callback));
}

template <class Self>
Self& TweenControls<Self>::OnKill(std::function<void()> callback) {
    return SetCallback(&detail::TweenNode::onKill, std::move(callback));
}

template <class Self>
Self& TweenControls<Self>::OnEnd(std::function<void(bool completed)> listener) {
    detail::TweenNode* node = Node();
    if (node && !node->IsDead()) {
        node->endListeners.push_back(std::move(listener));
    } else if (listener) {
        listener(IsComplete());
    }
    return Me();
}

template <class Self>
Self& TweenControls<Self>::Pause() {
    if (detail::TweenNode* node = RootNode()) {
        node->paused = true;
    }
    return Me();
}

template <class Self>
Self& TweenControls<Self>::Play() {
    if (detail::TweenNode* node = RootNode()) {
        node->paused = false;
    }
    return Me();
}

template <class Self>
bool TweenControls<Self>::IsActive() const {
    const detail::TweenNode* node = Node();
    return node && !node->IsDead();
}

template <class Self>
bool TweenControls<Self>::IsPlaying() const {
    const detail::TweenNode* node = Node();
    return node && !node->IsDead() && !node->paused && !node->IsComplete();
}

template <class Self>
bool TweenControls<Self>::IsComplete() const {
    return life_ && life_->complete;
}

template <class Self>
float TweenControls<Self>::Elapsed() const {
    const detail::TweenNode* node = Node();
    return node ? static_cast<float>(node->Elapsed()) : 0.f;
}

template <class Self>
float TweenControls<Self>::Duration(bool includeLoops) const {
    const detail::TweenNode* node = Node();
    if (!node) {
        return 0.f;
    }
    return includeLoops ? static_cast<float>(node->TotalDuration()) : node->duration;
}

template <class Self>
void TweenControls<Self>::Complete() {
    if (detail::TweenNode* node = RootNode()) {
        node->Complete();
    }
}

template <class Self>
void TweenControls<Self>::Kill(bool complete) {
    if (detail::TweenNode* node = RootNode()) {
        if (complete) {
            node->Complete();
        }
        node->Kill();
    }
}

template class TweenControls<Tween>;
template class TweenControls<Sequence>;

}  // namespace engine
