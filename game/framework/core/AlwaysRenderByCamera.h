#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "game/framework/statics/StaticSlot.h"

namespace Vantor::Core::Runtime {

// Registers its canvas, when it is created, for AlwaysRenderCamera to bind to the main camera.
class AlwaysRenderByCamera : public engine::Component {
public:
    engine::Ref<engine::Canvas> canvas;

    // Every registered canvas, shared by all, for the whole run. A canvas registered twice is
    // there twice.
    static constinit inline framework::StaticSlot<std::vector<engine::Ref<engine::Canvas>>> all_canvas;

    void Awake() override;
    // Takes out the first entry of its canvas while that canvas lives.
    void OnDestroy() override;
};

}  // namespace Vantor::Core::Runtime
