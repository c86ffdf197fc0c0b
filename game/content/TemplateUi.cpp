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

}  // namespace TemplateUi
