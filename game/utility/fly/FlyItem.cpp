#include "game/utility/fly/FlyItem.h"

#include "engine/core/Random.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/TweenManager.h"

void FlyItem::StartTween(std::function<void(int)> callBack) {
    engine::Transform& transform = GetTransform();
    transform.SetPosition(originPos);
    IconTransform().SetLocalScale(glm::vec3(0.f));

    glm::vec2 direction = engine::Random::InsideUnitCircle();
    direction = glm::length(direction) > 0.00001f ? glm::normalize(direction) : glm::vec2(0.f);
    const float distance = engine::Random::Range(minBurstMultiplier, maxBurstMultiplier);
    const glm::vec3 burstEnd = transform.Position() + glm::vec3(direction * distance, 0.f);
    const float power = jumpPower * engine::Random::Range(0.8f, 1.2f);
    const float pause = delayAfterBurst + (usingIndexDelay ? delayBetween * static_cast<float>(index) : 0.f);

    engine::TweenManager& tweens = engine::Engine::Current().Tweens();
    engine::Sequence flight = tweens.CreateSequence();
    flight.Append(tweens.Jump(transform, burstEnd, power, 1, burstDuration).SetEase(engine::Ease::OutCubic))
        .Join(tweens.Scale(IconTransform(), 1.f, burstDuration * 0.8f).SetEase(engine::Ease::OutBack))
        .AppendInterval(pause)
        .Append(tweens.Move(transform, TargetPosition(), flyDuration).SetEase(engine::Ease::InExpo));
    Fly(flight, std::move(callBack));
}
