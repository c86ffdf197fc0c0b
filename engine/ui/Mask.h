#pragma once

#include "engine/ui/UiBehaviour.h"

namespace engine {

// Clips its children's drawing and their hits to its rect. Drawing clips to the rect's screen
// bounds (so a rotated mask clips to its bounding box); hits test the rect itself. The graphic on
// the mask's own object is drawn only when showMaskGraphic is set, but is hit either way.
class Mask final : public UiBehaviour {
public:
    Mask() : UiBehaviour(UiRole::Mask) {}

    bool ShowMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool show) { showMaskGraphic_ = show; }

private:
    bool showMaskGraphic_ = true;
};

}  // namespace engine
