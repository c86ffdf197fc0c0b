#include "game/utility/SkeletonAnimExtension.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/TweenManager.h"

namespace {

constexpr float kPlayAsTweenSeconds = 1.f;

}  // namespace

engine::Tween SkeletonAnimExtension::PlaySkeletonAsTween(engine::SkeletonAnimation& skeleton, int trackindex,
                                                         const std::string& animName) {
    engine::Ref<engine::SkeletonAnimation> target(&skeleton);
    return engine::Engine::Current()
        .Tweens()
        .CreateSequence()
        .AppendCallback([target, trackindex, animName] {
            if (target) {
                target->SetAnimation(trackindex, animName, false);
            }
        })
        .AppendInterval(kPlayAsTweenSeconds);
}

engine::Tween SkeletonAnimExtension::TweenPlaySkeleton(engine::SkeletonAnimation* skeletonGraphic,
                                                       int trackindex, const std::string& animationName,
                                                       bool loop) {
    if (!skeletonGraphic) {
        return {};
    }
    const engine::SkeletonAnimationClip* clip = skeletonGraphic->FindAnimation(animationName);
    if (!clip) {
        engine::Log::Warning("Animation '" + animationName + "' not found!");
        return {};
    }
    engine::Ref<engine::SkeletonAnimation> target(skeletonGraphic);
    return engine::Engine::Current()
        .Tweens()
        .Virtual(0.f, 1.f, clip->duration, [](float) {})
        .OnStart([target, trackindex, animationName, loop] {
            if (target) {
                target->SetAnimation(trackindex, animationName, loop);
            }
        });
}
