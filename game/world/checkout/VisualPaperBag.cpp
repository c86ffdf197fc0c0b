/*
 * Finishes the bag's running tween before it punches the scale, so quick calls never stack their
 * bounces.
 */
#include "game/world/checkout/VisualPaperBag.h"

#include "engine/runtime/Engine.h"
#include "engine/tween/TweenManager.h"

engine::Tween VisualPaperBag::PlayVisual() {
    engine::TweenManager& tweens = engine::Engine::Current().Tweens();
    tweens.Complete(&GetTransform());
    return tweens.PunchScale(GetTransform(), {0.1f, 0.1f, 0.f}, 0.5f, 3, 1.f);
}
