#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

const std::vector<RectTransform*>& LayoutGroup::LayoutChildren() const {
    children_.clear();
    for (Transform* child : GetTransform().Children()) {
        GameObject& object = child->GetGameObject();
        if (!object.ActiveSelf()) {
            continue;
        }
        if (auto* rect = object.GetComponent<RectTransform>(); rect && !LayoutUtility::IgnoresLayout(*rect)) {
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
