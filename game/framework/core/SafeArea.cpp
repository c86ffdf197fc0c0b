#include "game/framework/core/SafeArea.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace Vantor::Core::Runtime {
namespace {

bool Has(SafeArea::Cutout set, SafeArea::Cutout side) {
    return (static_cast<int>(set) & static_cast<int>(side)) != 0;
}

}  // namespace

void SafeArea::Execute() {
    if (engine::Screen::GetDeviceType() != engine::DeviceType::Handheld) {
        return;
    }
    const engine::UiRect area = engine::Screen::SafeArea();
    const auto width = static_cast<float>(engine::Screen::Width());
    const auto height = static_cast<float>(engine::Screen::Height());
    if (width <= 0.f || height <= 0.f) {
        return;
    }
    auto* rect = GetComponent<engine::RectTransform>();
    if (!rect) {
        rect = GetGameObject().AddComponent<engine::RectTransform>();
    }
    const glm::vec2 max(Has(cutout, Cutout::Right) ? 1.f - (width - (area.x + area.width)) / width : 1.f,
                        Has(cutout, Cutout::Top) ? 1.f - (height - (area.y + area.height)) / height : 1.f);
    const glm::vec2 min(Has(cutout, Cutout::Left) ? area.x / width : 0.f,
                        Has(cutout, Cutout::Down) ? area.y / height : 0.f);
    rect->SetAnchors(min, max);
    rect->SetSizeDelta(glm::vec2(0.f));
}

}  // namespace Vantor::Core::Runtime
