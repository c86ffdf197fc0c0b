#include "game/content/TemplateUi.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace TemplateUi {

engine::RectTransform* Stretched(engine::GameObject& object) {
    auto* rect = object.AddComponent<engine::RectTransform>();
    rect->SetAnchors({0.f, 0.f}, {1.f, 1.f});
    rect->SetSizeDelta({0.f, 0.f});
    return rect;
}

engine::RectTransform* Placed(engine::GameObject& object, const glm::vec2& anchor, const glm::vec2& pivot,
                              const glm::vec2& position, const glm::vec2& size) {
    auto* rect = object.AddComponent<engine::RectTransform>();
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot(pivot);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

}  // namespace TemplateUi
