#pragma once

#include "engine/core/Component.h"

namespace Vantor::Core::Runtime {

// When it is created, every canvas registered so far by AlwaysRenderByCamera (live ones, in order)
// is drawn by the scene's main camera. Canvases registered later are not bound.
class AlwaysRenderCamera : public engine::Component {
public:
    void Awake() override;
};

}  // namespace Vantor::Core::Runtime
