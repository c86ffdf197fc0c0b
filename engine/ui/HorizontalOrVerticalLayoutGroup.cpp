#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

HorizontalOrVerticalLayoutGroup::Sizes HorizontalOrVerticalLayoutGroup::SizesOf(const RectTransform& child,
                                                                                int axis) const {
    Sizes sizes{};
    if (control_[axis]) {
        sizes = {LayoutUtility::GetMinSize(child, axis), LayoutUtility::GetPreferredSize(child, axis),
                 LayoutUtility::GetFlexibleSize(child, axis)};
    } else {
        const float size = child.Size()[axis];
        sizes = {size, size, 0.f};
    }
    if (forceExpand_[axis]) {
        sizes.flexible = std::max(sizes.flexible, 1.f);
    }
    return sizes;
}

float HorizontalOrVerticalLayoutGroup::PaddingAlong(int axis) const {
    return axis == 0 ? Padding().left + Padding().right : Padding().top + Padding().bottom;
}

float HorizontalOrVerticalLayoutGroup::Total(int axis, int which) const {
    const auto& children = LayoutChildren();
    float total = 0.f;
    for (const RectTransform* child : children) {
        const Sizes sizes = SizesOf(*child, axis);
        const float value = which == 0 ? sizes.min : which == 1 ? sizes.preferred : sizes.flexible;
        total = axis == mainAxis_ ? total + value : std::max(total, value);
    }
    if (which == 2) {
        return total;
    }
    const float spacing =
        axis == mainAxis_ && !children.empty() ? spacing_ * static_cast<float>(children.size() - 1) : 0.f;
    return total + spacing + PaddingAlong(axis);
}

void HorizontalOrVerticalLayoutGroup::ApplyLayout() {
    // A copy: measuring a child may ask a nested group for its own children.
    const std::vector<RectTransform*> children = LayoutChildren();
    positions_.assign(children.size(), glm::vec2(0.f));
    sizes_.assign(children.size(), glm::vec2(0.f));
    LayoutAxis(children, 0);
    LayoutAxis(children, 1);
    for (std::size_t i = 0; i < children.size(); ++i) {
        Place(*children[i], positions_[i].x, positions_[i].y, sizes_[i].x, sizes_[i].y);
    }
}

void HorizontalOrVerticalLayoutGroup::LayoutAxis(const std::vector<RectTransform*>& children, int axis) {
    const float inner = GetRectTransform().Size()[axis] - PaddingAlong(axis);
    const float start = axis == 0 ? Padding().left : Padding().top;
    const float alignment =
        axis == 0 ? HorizontalFraction(ChildAlignment()) : VerticalFraction(ChildAlignment());

    if (axis != mainAxis_) {
        for (std::size_t i = 0; i < children.size(); ++i) {
            const Sizes sizes = SizesOf(*children[i], axis);
            const float wanted = sizes.flexible > 0.f ? inner : std::min(inner, sizes.preferred);
            const float size = control_[axis] ? std::max(wanted, sizes.min) : sizes.preferred;
            positions_[i][axis] = start + (inner - size) * alignment;
            sizes_[i][axis] = size;
        }
        return;
    }

    float totalMin = 0.f;
    float totalPreferred = 0.f;
    float totalFlexible = 0.f;
    for (const RectTransform* child : children) {
        const Sizes sizes = SizesOf(*child, axis);
        totalMin += sizes.min;
        totalPreferred += sizes.preferred;
        totalFlexible += sizes.flexible;
    }
    const float spacing = children.empty() ? 0.f : spacing_ * static_cast<float>(children.size() - 1);
    const float available = inner - spacing;
    const float shrink = available < totalPreferred && totalPreferred > totalMin
                             ? std::clamp((available - totalMin) / (totalPreferred - totalMin), 0.f, 1.f)
                             : 1.f;
    const float extra = std::max(available - totalPreferred, 0.f);

    float used = spacing;
    std::vector<float>& slots = slotScratch_;
    slots.clear();
    for (const RectTransform* child : children) {
        const Sizes sizes = SizesOf(*child, axis);
        float slot = sizes.min + (sizes.preferred - sizes.min) * shrink;
        if (totalFlexible > 0.f) {
            slot += extra * sizes.flexible / totalFlexible;
        }
        slots.push_back(slot);
        used += slot;
    }
    float position = start + (totalFlexible > 0.f ? 0.f : std::max(inner - used, 0.f) * alignment);
    for (std::size_t i = 0; i < children.size(); ++i) {
        const float own = children[i]->Size()[axis];
        const float size = control_[axis] ? slots[i] : own;
        positions_[i][axis] = position + (slots[i] - size) * alignment;
        sizes_[i][axis] = size;
        position += slots[i] + spacing_;
    }
}

}  // namespace engine
