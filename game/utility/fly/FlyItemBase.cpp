#include "game/utility/fly/FlyItemBase.h"

#include "engine/async/Delay.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"

void FlyItemBase::Init(const std::string& sprite, int itemIndex, const glm::vec3& startPos,
                       engine::Transform* target) {
    targetPos = target ? &target->GetGameObject() : nullptr;
    index = itemIndex;
    originPos = startPos;
    GetGameObject().SetActive(true);
    if (engine::Image* image = icon.Get(); image && !sprite.empty()) {
        image->SetSprite(sprite);
    }
}

void FlyItemBase::OnUiEnable() {
    // Hidden while its trail faded on the last flight.
    if (engine::Image* image = icon.Get()) {
        image->SetEnabled(true);
    }
}

void FlyItemBase::OnUiDisable() {
    cachedSequence.Kill();
    engine::Engine::Current().Tweens().Kill(&GetTransform());
    if (trailWait_) {
        trailWait_->Cancel();
        trailWait_.reset();
    }
}

glm::vec3 FlyItemBase::TargetPosition() const {
    engine::GameObject* target = targetPos.Get();
    if (!target) {
        return GetTransform().Position();
    }
    // An interface target's transform follows its rectangle only once the layout has run.
    if (auto* rect = target->GetComponent<engine::RectTransform>()) {
        rect->SyncHierarchy();
    }
    return target->GetTransform().Position();
}

engine::Transform& FlyItemBase::IconTransform() const {
    engine::Image* image = icon.Get();
    return image ? image->GetTransform() : GetTransform();
}

void FlyItemBase::Fly(engine::Sequence flight, std::function<void(int)> callBack) {
    const engine::Ref<FlyItemBase> self(this);
    const int arriving = index;
    flight.SetTarget(this).OnComplete([self, arriving, callBack = std::move(callBack)] {
        if (!self) {
            return;
        }
        self->OnDestinationReached();
        if (callBack) {
            callBack(arriving);
        }
    });
    cachedSequence = flight;
}

void FlyItemBase::OnDestinationReached() {
    if (void (*vibrate)() = VibrateLight.Get()) {
        vibrate();
    }
    if (engine::GameObject* target = targetPos.Get()) {
        engine::TweenManager& tweens = engine::Engine::Current().Tweens();
        engine::Transform& transform = target->GetTransform();
        // Each arrival punches afresh from full size, so a stream of them never adds up.
        tweens.Complete(&transform);
        transform.SetLocalScale(glm::vec3(1.f));
        tweens.PunchScale(transform, glm::vec3(0.3f), 0.25f, 2, 1.f).SetUpdate(true);
    }
    if (usingTrail) {
        if (engine::Image* image = icon.Get()) {
            image->SetEnabled(false);
        }
        trailWait_ = std::make_unique<engine::CancellationTokenSource>();
        ReturnAfterTrail(trailWait_->Token()).Forget();
    } else {
        ReturnToPool();
    }
}

engine::Task<void> FlyItemBase::ReturnAfterTrail(engine::CancellationToken token) {
    co_await engine::Delay(estimatedTrailDelay, engine::DelayType::Scaled, token);
    trailWait_.reset();
    ReturnToPool();
}

void FlyItemBase::ReturnToPool() {
    engine::Engine::Current().Pools().Despawn(&GetGameObject());
}
