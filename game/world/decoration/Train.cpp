/*
 * Runs a timed pass along a straight line: Start hooks the clock, OnTimeChanged picks the moment,
 * and StartTrain builds the tween.
 */
#include "game/world/decoration/Train.h"

#include "engine/core/Ref.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/TweenManager.h"
#include "game/utility/UXUtility.h"
#include "game/world/clock/GameClock.h"

void Train::Start() {
    GameClock* clock = GameClock::Instance();
    if (!clock) {
        return;
    }
    // The listener is not removed here, so it holds a Ref and tests it before calling in.
    engine::Ref<Train> self(this);
    clock->AddTimeChangedListener([self](const engine::DateTime& gameTime) {
        if (self) {
            self->OnTimeChanged(gameTime);
        }
    });
}

void Train::OnTimeChanged(const engine::DateTime& gameTime) {
    if (gameTime.Hour() == kHour && gameTime.Minute() == kMinute && gameTime.Second() == 0) {
        StartTrain();
    }
}

void Train::StartTrain() {
    engine::TweenManager& tweens = engine::Engine::Current().Tweens();
    // Finds the earlier run by the transform set as target below; without this, two sequences
    // would move the same transform.
    tweens.Complete(&GetTransform());
    engine::Transform& transform = GetTransform();
    tweens.CreateSequence()
        .AppendCallback([&transform, start = from] {
            UXUtility::PlaySfx("train_noise");
            transform.SetLocalPosition(start);
        })
        .Append(tweens.LocalMove(transform, to, duration).SetEase(engine::Ease::Linear))
        .SetTarget(&transform);
}
