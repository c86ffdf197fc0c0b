#pragma once

// The counter overlay as the world sees it: the player's scanning accepts taps only while the
// overlay is the top popup, which the world tells by this interface on the popup's component.
class ICounterOverlay {
public:
    virtual ~ICounterOverlay() = default;
};
