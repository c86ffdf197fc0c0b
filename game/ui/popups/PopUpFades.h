#pragma once

// The fades the popup animations share; a missing part gives a tween that only waits, so a
// sequence keeps its timing.

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

class PopUpFades {
public:
    PopUpFades() = delete;

    static engine::Tween ImageAlpha(const engine::Ref<engine::Image>& image, float to, float seconds);
    static engine::Tween ImageColour(const engine::Ref<engine::Image>& image, const glm::vec4& to,
                                     float seconds);
    static engine::Tween GroupAlpha(const engine::Ref<engine::CanvasGroup>& group, float to, float seconds);
    // Sets the image's alpha at once, keeping its colour.
    static void SetImageAlpha(engine::Image* image, float alpha);
};
