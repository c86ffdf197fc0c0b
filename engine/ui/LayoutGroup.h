#pragma once

#include <vector>

#include "engine/ui/ILayoutElement.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

struct UiPadding {
    float left = 0.f;
    float right = 0.f;
    float top = 0.f;
    float bottom = 0.f;
};

// Places the active children of its object (those with a RectTransform and not ignoring layout).
// The UI runs every layout group each layout pass, parents before children, so a nested group
// lays out inside the size its parent gave it. Children are anchored to the group's upper-left.
class LayoutGroup : public UiBehaviour, public ILayoutElement {
public:
    const UiPadding& Padding() const { return padding_; }
    void SetPadding(const UiPadding& padding) { padding_ = padding; }
    TextAnchor ChildAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor alignment) { childAlignment_ = alignment; }

    virtual void ApplyLayout() = 0;

protected:
    LayoutGroup() : UiBehaviour(UiRole::LayoutGroup) {}

    const std::vector<RectTransform*>& LayoutChildren() const;
    // Puts a child's rect at (x, y) from the group's upper-left corner, with the given size.
    static void Place(RectTransform& child, float x, float y, float width, float height);

private:
    UiPadding padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    mutable std::vector<RectTransform*> children_;
};

}  // namespace engine
