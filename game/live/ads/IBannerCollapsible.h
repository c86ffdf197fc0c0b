#pragma once

// A banner that shows small and expands to a large one.

class IBannerCollapsible {
public:
    virtual ~IBannerCollapsible() = default;
    virtual bool Expanded() const = 0;
    virtual void Expanded(bool value) = 0;
    virtual bool Active() const = 0;
    virtual void Active(bool value) = 0;
};
