/*
 * Shakes the bin's model with a short scale tween.
 */
#include "game/world/decoration/TrashBin.h"

#include "engine/runtime/Engine.h"
#include "engine/tween/TweenManager.h"

void TrashBin::OnEnvironmentDecorationTrigger() {
    if (!modelTransform) {
        return;
    }
    engine::TweenManager& tweens = engine::Engine::Current().Tweens();
    // Finishing the earlier shake first keeps a new one from starting at a half-shaken scale.
    tweens.Complete(this);
    tweens.CreateSequence()
        .Append(tweens.ShakeScale(*modelTransform, 0.5f, {0.f, 0.05f, 0.05f}, 10, 90.f, true))
        .SetTarget(this);
}
