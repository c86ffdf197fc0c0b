#pragma once

#include <glm/glm.hpp>

namespace engine {

class GameObject;

// What a pointer handler is told. Positions are in UI screen space (origin lower-left, y up).
// The object pointers are valid for the duration of the call only.
struct PointerEventData {
    glm::vec2 position{0.f};
    // Movement since the previous pointer update.
    glm::vec2 delta{0.f};
    glm::vec2 pressPosition{0.f};
    // Topmost raycast target under the pointer now.
    GameObject* pointerCurrentRaycast = nullptr;
    // The object that took the press, and the one being dragged.
    GameObject* pointerPress = nullptr;
    GameObject* pointerDrag = nullptr;
    bool dragging = false;
};

}  // namespace engine
