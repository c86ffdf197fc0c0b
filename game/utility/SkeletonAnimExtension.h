#pragma once

#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/tween/Tween.h"

// Skeletal animations as tweens, so a flow can sequence or await them.
class SkeletonAnimExtension {
public:
    SkeletonAnimExtension() = delete;

    // Plays the animation once on the track, then waits 1 s: the tween lasts 1 s whatever the
    // animation's length.
    static engine::Tween PlaySkeletonAsTween(engine::SkeletonAnimation& skeleton, int trackindex,
                                             const std::string& animName);
    // Lasts one play of the animation and starts it on the track when the tween starts. An empty
    // tween without a skeleton, and, with the warning "Animation '<name>' not found!", for a name
    // the skeleton lacks.
    static engine::Tween TweenPlaySkeleton(engine::SkeletonAnimation* skeletonGraphic, int trackindex,
                                           const std::string& animationName, bool loop = false);
};
