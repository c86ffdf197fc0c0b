#include "game/framework/core/AlwaysRenderByCamera.h"

#include <algorithm>

namespace Vantor::Core::Runtime {

void AlwaysRenderByCamera::Awake() {
    if (canvas) {
        all_canvas.Mutable().push_back(canvas);
    }
}

void AlwaysRenderByCamera::OnDestroy() {
    engine::Canvas* live = canvas.Get();
    if (!live) {
        return;
    }
    auto& list = all_canvas.Mutable();
    if (const auto first = std::find(list.begin(), list.end(), live); first != list.end()) {
        list.erase(first);
    }
}

}  // namespace Vantor::Core::Runtime
