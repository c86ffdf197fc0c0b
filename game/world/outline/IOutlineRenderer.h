#pragma once

// Anything that shows a hover outline when the player aims at it.

class IOutlineRenderer {
public:
    virtual ~IOutlineRenderer() = default;

    virtual void RenderOutline(bool active) = 0;
    // An outline renderer that ignores rays can be neither hovered nor tapped.
    virtual bool IgnoreRaycast() const = 0;
    virtual void SetIgnoreRaycast(bool ignore) = 0;
};
