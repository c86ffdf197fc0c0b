#pragma once

namespace engine {

// The sizes an element asks of a layout group, per axis: at least min, preferably preferred, and a
// share of the leftover space in proportion to flexible.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual float MinWidth() const { return 0.f; }
    virtual float PreferredWidth() const { return 0.f; }
    virtual float FlexibleWidth() const { return 0.f; }
    virtual float MinHeight() const { return 0.f; }
    virtual float PreferredHeight() const { return 0.f; }
    virtual float FlexibleHeight() const { return 0.f; }
};

}  // namespace engine
