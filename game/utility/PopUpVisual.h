#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

// A popup screen's own show and hide animation, played by PopUpUtility in place of the plain scale
// when the matching flag is on. The animations neither push nor remove the popup; the caller does.
class PopUpVisual : public engine::Component {
public:
    bool usingShow = true;
    bool usingHide = true;

    // Built afresh on each call.
    virtual engine::Tween Visual_Show() = 0;
    virtual engine::Tween Visual_Hide() = 0;

    // A screen switched off in the middle of an animation is left in its end pose.
    void OnDisable() override;
};
