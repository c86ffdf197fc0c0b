#include "game/framework/uimanager/HorizontalLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Vantor::UIManager::Runtime {

void HorizontalLayout::Reorder() {
    const auto* own = GetComponent<engine::RectTransform>();
    if (!own) {
        return;
    }
    const glm::vec2 size = own->Size();
    const engine::Transform& transform = GetTransform();
    for (std::size_t i = 0; i < transform.ChildCount(); ++i) {
        auto* child = transform.GetChild(i)->GetGameObject().GetComponent<engine::RectTransform>();
        if (!child) {
            continue;
        }
        child->SetAnchors(glm::vec2(0.5f), glm::vec2(0.5f));
        child->SetAnchoredPosition({static_cast<float>(i) * size.x, 0.f});
        const glm::vec2 current = child->SizeDelta();
        child->SetSizeDelta({expandWidth ? size.x : current.x, expandHeight ? size.y : current.y});
    }
}

}  // namespace Vantor::UIManager::Runtime
