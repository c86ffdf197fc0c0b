/*
 * Drives light and sky from one value between 0 and 1, read off two gradients. Start applies the
 * current look without a blend, and later clock changes run a tween that feeds Apply. Both the
 * listener and the tween are registered under this object, which is how OnDestroy finds and
 * removes them.
 */
#include "game/world/daylight/DaylightRoutine.h"

#include "engine/runtime/Engine.h"
#include "engine/tween/TweenManager.h"
#include "game/world/clock/GameClock.h"

void DaylightRoutine::Start() {
    GameClock* clock = GameClock::Instance();
    if (!clock) {
        return;
    }
    clock->AddTimeShiftListener(this, [this](DayState) { OnTimeChanged(); });
    listening_ = true;
    // The light's intensity stays as the scene has it until the first blend.
    Apply(IsBeforeDusk() ? 1.f : 0.f, false);
}

void DaylightRoutine::OnDestroy() {
    // The tween's callback captures this object, so it must be stopped before the object goes.
    engine::Engine::Current().Tweens().Kill(this);
    if (GameClock* clock = GameClock::Instance(); clock && listening_) {
        clock->RemoveTimeShiftListener(this);
    }
}

void DaylightRoutine::OnTimeChanged() {
    engine::TweenManager& tweens = engine::Engine::Current().Tweens();
    // Completing the old blend first leaves a single tween writing to the light and sky.
    tweens.Complete(this);
    const bool toDay = IsBeforeDusk();
    tweens
        .Virtual(toDay ? 0.f : 1.f, toDay ? 1.f : 0.f, kBlendSeconds,
                 [this](float value) { Apply(value, true); })
        .SetTarget(this);
}

void DaylightRoutine::Apply(float value, bool intensityToo) {
    if (mainLight) {
        if (intensityToo) {
            mainLight->SetIntensity(value);
        }
        mainLight->SetColor(mainLightColor.Evaluate(value));
    }
    if (skyMaterial) {
        skyMaterial->SetColor(kSkyTint, glm::vec4(skyColor.Evaluate(value), 1.f));
    }
}

bool DaylightRoutine::IsBeforeDusk() {
    const GameClock* clock = GameClock::Instance();
    // Without a clock it counts as day. The test uses whole hours, so 16:59 is still day and 17:00
    // is not.
    return !clock || clock->GameTime().Hour() < GameClock::DuskTime;
}
