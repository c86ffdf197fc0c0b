#include "engine/ui/UiDrawOrder.h"

#include "engine/ui/RectTransform.h"

namespace engine {

bool UiDrawOrder::ClipContains(int clip, const glm::vec2& screenPoint) const {
    for (int i = clip; i >= 0; i = clips[static_cast<std::size_t>(i)].parent) {
        const UiClip& entry = clips[static_cast<std::size_t>(i)];
        glm::vec2 local;
        if (!RectTransform::ScreenPointToLocal(entry.localToScreen, screenPoint, local) ||
            !entry.localRect.Contains(local)) {
            return false;
        }
    }
    return true;
}

}  // namespace engine
