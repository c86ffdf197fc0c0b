#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

const std::vector<RectTransform*>& LayoutGroup::LayoutChildren() const {
    children_.clear();
    const RectTransform& own = GetRectTransform();
    const std::vector<Transform*>& children = GetTransform().Children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (!children[i]->GetGameObject().ActiveSelf()) {
            continue;
        }
        if (RectTransform* rect = own.ChildRectTransform(i); rect && !LayoutUtility::IgnoresLayout(*rect)) {
            children_.push_back(rect);
        }
    }
    return children_;
}

void LayoutGroup::Place(RectTransform& child, float x, float y, float width, float height) {
    child.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, x, width);
    child.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, y, height);
}

}  // namespace engine
