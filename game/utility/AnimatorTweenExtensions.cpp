#include "game/utility/AnimatorTweenExtensions.h"

#include "engine/core/Ref.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/TweenManager.h"

engine::Tween AnimatorTweenExtensions::TweenFloat(engine::Animator& animator, int hash, float endValue,
                                                  float duration) {
    engine::Ref<engine::Animator> target(&animator);
    const float start = animator.GetFloat(hash);
    return engine::Engine::Current()
        .Tweens()
        .Virtual(start, endValue, duration,
                 [target, hash](float value) {
                     if (target) {
                         target->SetFloat(hash, value);
                     }
                 })
        .SetTarget(&animator);
}

engine::Tween AnimatorTweenExtensions::TweenFloat(engine::Animator& animator, std::string_view name,
                                                  float endValue, float duration) {
    return TweenFloat(animator, engine::Animator::StringToHash(name), endValue, duration);
}
