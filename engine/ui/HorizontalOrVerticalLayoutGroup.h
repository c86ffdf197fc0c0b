#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Lines children up along one axis with spacing, inside the padding.
//   Main axis, child size controlled: each child gets its preferred size, plus a share of the
//     leftover by its flexible size (force-expand makes every child at least 1 flexible); when space
//     is short, sizes shrink from preferred towards min.
//   Cross axis, child size controlled: flexible children fill the inner size, others take their
//     preferred size, at most the inner size.
//   Not controlled: children keep their size; force-expand still spreads their slots.
// Child alignment places the line (when nothing is flexible) and each child in its slot.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing) { spacing_ = spacing; }
    bool ChildControlWidth() const { return control_[0]; }
    void SetChildControlWidth(bool control) { control_[0] = control; }
    bool ChildControlHeight() const { return control_[1]; }
    void SetChildControlHeight(bool control) { control_[1] = control; }
    bool ChildForceExpandWidth() const { return forceExpand_[0]; }
    void SetChildForceExpandWidth(bool expand) { forceExpand_[0] = expand; }
    bool ChildForceExpandHeight() const { return forceExpand_[1]; }
    void SetChildForceExpandHeight(bool expand) { forceExpand_[1] = expand; }

    void ApplyLayout() override;

    float MinWidth() const override { return Total(0, 0); }
    float PreferredWidth() const override { return Total(0, 1); }
    float FlexibleWidth() const override { return Total(0, 2); }
    float MinHeight() const override { return Total(1, 0); }
    float PreferredHeight() const override { return Total(1, 1); }
    float FlexibleHeight() const override { return Total(1, 2); }

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : mainAxis_(vertical ? 1 : 0) {}

private:
    struct Sizes {
        float min;
        float preferred;
        float flexible;
    };
    Sizes SizesOf(const RectTransform& child, int axis) const;
    float PaddingAlong(int axis) const;
    // What the group asks for on an axis: 0 min, 1 preferred, 2 flexible.
    float Total(int axis, int which) const;
    void LayoutAxis(const std::vector<RectTransform*>& children, int axis);

    int mainAxis_;
    float spacing_ = 0.f;
    bool control_[2] = {true, true};
    bool forceExpand_[2] = {true, true};
    std::vector<glm::vec2> positions_;
    std::vector<glm::vec2> sizes_;
    std::vector<float> slotScratch_;
};

}  // namespace engine
