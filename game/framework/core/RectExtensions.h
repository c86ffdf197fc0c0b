#pragma once

#include "engine/math/Rect.h"
#include "engine/ui/RectTransform.h"

namespace Vantor::Core::Runtime {

class RectExtensions {
public:
    RectExtensions() = delete;

    // The rectangle in world space: at the lower-left corner, as wide and high as the upper-right
    // corner lies from it.
    static engine::Rect WorldRect(const engine::RectTransform& rectTransform);
};

}  // namespace Vantor::Core::Runtime
