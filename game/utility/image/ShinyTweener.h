#pragma once

// A shine that sweeps once across a picture: a bright band moved from one side of its parent to the
// other by a tween. Restart plays the sweep again from its start.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class RectTransform;
}

class ShinyTweener : public engine::Component {
public:
    // The band; hidden between sweeps.
    engine::Ref<engine::RectTransform> shine;
    // Anchored x positions at the start and the end of a sweep.
    float fromX = -100.f;
    float toX = 100.f;
    float duration = 0.5f;

    // Stops a sweep under way and plays one from its start.
    void Restart();
    bool IsPlaying() const { return sweep.IsPlaying(); }

    void OnDisable() override;

private:
    engine::Tween sweep;
};
