#pragma once

// Tweens of an animator's float parameters, from the value at the call to an end value.

#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/tween/Tween.h"

class AnimatorTweenExtensions {
public:
    AnimatorTweenExtensions() = delete;

    // The tween dies with the animator.
    static engine::Tween TweenFloat(engine::Animator& animator, int hash, float endValue, float duration);
    static engine::Tween TweenFloat(engine::Animator& animator, std::string_view name, float endValue,
                                    float duration);
};
