#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/UiRect.h"

namespace engine {

class Graphic;

// A mask's clip: its screen bounds (already cut by the masks above it) for drawing, and its rect with
// placement for exact hit tests.
struct UiClip {
    UiRect screenBounds;
    int parent = -1;
    glm::mat4 localToScreen{1.f};
    UiRect localRect;
};

// One graphic as the UI's walk found it, with everything needed to draw or hit it.
struct UiDrawItem {
    Graphic* graphic = nullptr;
    glm::mat4 localToScreen{1.f};
    UiRect localRect;
    float alpha = 1.f;
    int clip = -1;
    int sortingOrder = 0;
    bool visible = true;
    bool blocksRaycasts = true;
};

// Every visible graphic in drawing order, bottom first; valid until the UI changes.
struct UiDrawOrder {
    std::vector<UiDrawItem> items;
    std::vector<UiClip> clips;

    void Clear() {
        items.clear();
        clips.clear();
    }
    // True when every mask of the chain contains the screen point.
    bool ClipContains(int clip, const glm::vec2& screenPoint) const;
};

}  // namespace engine
