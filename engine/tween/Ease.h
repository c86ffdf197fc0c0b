#pragma once

namespace engine {

// Easing curves (the standard Penner set). Each maps progress t in [0, 1] to an eased fraction,
// 0 at t = 0 and exactly 1 at t = 1; the Back and Elastic kinds overshoot in between.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InQuint,
    OutQuint,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InCirc,
    OutCirc,
    InBack,
    OutBack,
    InOutBack,
    OutBounce,
    InElastic,
    OutElastic,
    // What a tween gets unless told otherwise: OutQuad. Sequences default to Linear instead, so
    // their inserted times and callbacks fall where they were placed.
    Default = OutQuad,
};

// The eased fraction for progress t; t is clamped to [0, 1].
float EaseValue(Ease ease, float t);

}  // namespace engine
