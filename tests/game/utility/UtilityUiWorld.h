#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/UiTestWorld.h"
#include "game/framework/statics/StaticSlots.h"

namespace testing_support {

// The UI test world (an 800 x 600 screen) with a canvas over it, whose framework statics start and
// end empty as in GameTestWorld.
class UtilityUiWorld : public UiTestWorld {
protected:
    UtilityUiWorld() {
        framework::StaticSlots::ResetAll();
        canvas = MakeCanvas("Canvas");
    }
    ~UtilityUiWorld() override { framework::StaticSlots::ResetAll(); }

    engine::Canvas* canvas = nullptr;
};

}  // namespace testing_support
