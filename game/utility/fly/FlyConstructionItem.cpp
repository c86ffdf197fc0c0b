#include "game/utility/fly/FlyConstructionItem.h"

#include <vector>

#include "engine/runtime/Engine.h"
#include "engine/tween/TweenManager.h"

void FlyConstructionItem::StartTween(std::function<void(int)> callBack) {
    engine::Transform& transform = GetTransform();
    transform.SetPosition(originPos);
    IconTransform().SetLocalScale(glm::vec3(0.f));

    const glm::vec3 end = TargetPosition();
    const glm::vec3 way = end - originPos;
    const glm::vec3 middle = originPos + way * curveRatio;
    const glm::vec3 aside = curveHeightRatio * glm::vec3(way.y, -way.x, way.z);
    const glm::vec3 bend = index % 2 == 0 ? middle + aside : middle - aside;

    engine::TweenManager& tweens = engine::Engine::Current().Tweens();
    engine::Sequence grow = tweens.CreateSequence();
    grow.Append(tweens.Scale(IconTransform(), 1.f, flyDuration * 0.3f).SetEase(engine::Ease::OutQuart))
        .Append(tweens.Scale(IconTransform(), 0.f, flyDuration * 0.7f).SetEase(engine::Ease::InQuart));
    engine::Sequence flight = tweens.CreateSequence();
    if (usingIndexDelay) {
        flight.AppendInterval(delayBetween * static_cast<float>(index));
    }
    flight.Append(tweens.Path(transform, std::vector<glm::vec3>{bend, end}, flyDuration)).Join(grow);
    Fly(flight, std::move(callBack));
}
