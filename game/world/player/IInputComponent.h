#pragma once

// What the store reads of an on-screen action button: the interface's InputComponent implements
// it, and the player polls it once a frame through the InputSystem registry.

#include "game/world/player/InputType.h"

class IInputComponent {
public:
    virtual ~IInputComponent() = default;

    virtual InputType Type() const = 0;
    // True while a press is latched and not yet consumed, or while a holdable button is held.
    virtual bool IsUse() const = 0;
    // Consumes the latched press; a hold lasts until the finger is lifted.
    virtual void ProcessDone() = 0;
};
