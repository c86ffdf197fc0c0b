#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/framework/statics/StaticSlot.h"

namespace Vantor::UIManager::Runtime {

// A popup's dimming backdrop. Only the most recently enabled backdrop dims the screen; the others
// wait at alpha 0 and the newest remaining one takes over when it goes. It needs an image on its own
// object (added when missing), which is also its `image` when none is set.
class AlphaBackground : public engine::Component {
public:
    engine::Ref<engine::Image> image;
    // The image's own alpha, read when the backdrop is created.
    float alpha = 1.f;

    void Awake() override;
    void OnEnable() override;
    // Takes its own entry out wherever it stands, so backdrops closed out of order leave the
    // others as they should be: the newest remaining one dims at its own alpha.
    void OnDisable() override;

private:
    void SetImageAlpha(float value);

    // The enabled backdrops, newest last, shared by all.
    static constinit inline framework::StaticSlot<std::vector<engine::Ref<AlphaBackground>>> enabled;
};

}  // namespace Vantor::UIManager::Runtime
