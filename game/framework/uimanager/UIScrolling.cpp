#include "game/framework/uimanager/UIScrolling.h"

#include "engine/core/Time.h"

namespace Vantor::UIManager::Runtime {

void UIScrolling::Update() {
    engine::RawImage* raw = image.Get();
    if (!raw) {
        return;
    }
    engine::UiRect uv = raw->UvRect();
    const glm::vec2 step = speed * engine::Time::DeltaTime();
    uv.x += step.x;
    uv.y += step.y;
    raw->SetUvRect(uv);
}

}  // namespace Vantor::UIManager::Runtime
