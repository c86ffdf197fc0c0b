#pragma once

// The roles of the on-screen action buttons; stored as ints on the HUD's buttons.
enum class InputType : int {
    Jump = 0,
    InteractiveHand = 1,
    ThrowBox = 2,
    DropBox = 3,
    BoxStateChanged = 4,
    OpenBlindBox = 5,
};
