#pragma once

// A character that reacts when the player taps it or presses the hand button at it.

class ITargetInteract {
public:
    virtual ~ITargetInteract() = default;

    virtual void OnUserInteract() = 0;
};
