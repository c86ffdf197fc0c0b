#pragma once

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

// Draws the box skeleton's animations with the graphic's images, as the stand-in skeleton has no
// bones of its own: "appear" grows the box, "loop_tap" shakes it, "open" lifts the lid away and
// "idle_close" lets it breathe.
class BlindBoxGraphicPose : public engine::Component {
public:
    engine::Ref<engine::SkeletonAnimation> skeleton;
    engine::Ref<engine::RectTransform> lid;

    void LateUpdate() override;
};
