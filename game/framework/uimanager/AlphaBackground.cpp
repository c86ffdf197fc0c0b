#include "game/framework/uimanager/AlphaBackground.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace Vantor::UIManager::Runtime {

void AlphaBackground::Awake() {
    if (!image) {
        engine::Image* own = GetComponent<engine::Image>();
        image = own ? own : GetGameObject().AddComponent<engine::Image>();
    }
    if (const engine::Image* shown = image.Get()) {
        alpha = shown->Color().a;
    }
}

void AlphaBackground::OnEnable() {
    auto& stack = enabled.Mutable();
    std::erase_if(stack, [](const engine::Ref<AlphaBackground>& entry) { return !entry; });
    if (!stack.empty()) {
        stack.back()->SetImageAlpha(0.f);
    }
    stack.emplace_back(this);
}

void AlphaBackground::OnDisable() {
    auto& stack = enabled.Mutable();
    const auto own = std::find(stack.rbegin(), stack.rend(), this);
    if (own != stack.rend()) {
        // Closed out of order it was waiting at 0; it shows its own alpha again when next enabled.
        if (own != stack.rbegin()) {
            SetImageAlpha(alpha);
        }
        stack.erase(std::next(own).base());
    }
    std::erase_if(stack, [](const engine::Ref<AlphaBackground>& entry) { return !entry; });
    if (!stack.empty()) {
        stack.back()->SetImageAlpha(stack.back()->alpha);
    }
}

void AlphaBackground::SetImageAlpha(float value) {
    if (engine::Image* shown = image.Get()) {
        shown->SetAlpha(value);
    }
}

}  // namespace Vantor::UIManager::Runtime
