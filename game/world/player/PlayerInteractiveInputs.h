#pragma once

// What the player hands its interaction resolver each frame; only InteractHand is ever filled.

struct PlayerInteractiveInputs {
    bool InteractHand = false;
    bool DropBox = false;
    bool ThrowBox = false;
    bool BoxStateBtn = false;
};
