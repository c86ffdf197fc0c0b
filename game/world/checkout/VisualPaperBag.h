#pragma once

// The paper bag on the counter: it bounces when a scanned item lands in it.

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

class VisualPaperBag : public engine::Component {
public:
    // Completes a running bounce and starts a new one.
    engine::Tween PlayVisual();
};
