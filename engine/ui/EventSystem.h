#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiDrawOrder.h"

namespace engine {

class Graphic;
class UiSystem;

// One raycast target under a screen point.
struct RaycastResult {
    GameObject* gameObject = nullptr;
    std::string name;
    Graphic* graphic = nullptr;
    int sortingOrder = 0;
};

enum class UiKey { Backspace, Enter, Escape };

// Turns the pointer (a single one, the mouse) into UI events. The input module calls SetPointer every
// frame; events go out from inside that call, to the topmost raycast target under the pointer:
// canvases in sorting order (higher on top), then later siblings and children over earlier ones.
//   press    pointer down to the nearest down handler from the hit upwards
//   release  pointer up to the pressed object; a click when the release is over the same handler
//   drag     begins once the pointer has moved PixelDragThreshold from the press; when another
//            object than the pressed one takes the drag, the press ends (pointer up) with no click
// Text and keys go to the selected object (an input field selects itself on press).
class EventSystem {
public:
    explicit EventSystem(UiSystem& ui) : ui_(ui) {}
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    static EventSystem& Current();

    // Position in UI screen space (origin lower-left, y up; see Screen::WindowToScreenPoint).
    void SetPointer(const glm::vec2& position, bool pressed);
    const glm::vec2& PointerPosition() const { return position_; }
    bool PointerPressed() const { return pressed_; }
    bool IsDragging() const { return dragging_; }

    // Hits under the point, topmost first.
    std::vector<RaycastResult> RaycastAll(const glm::vec2& screenPoint);
    bool IsPointerOverUI();

    float PixelDragThreshold() const { return dragThreshold_; }
    void SetPixelDragThreshold(float pixels) { dragThreshold_ = pixels; }

    GameObject* CurrentSelectedGameObject() const { return selected_.Get(); }
    void SetSelectedGameObject(GameObject* object);
    // Typed text (UTF-8) and editing keys, for the selected input field.
    void InputText(std::string_view utf8);
    void InputKey(UiKey key);

    // Sends `target`'s enabled handlers a press, a release and a click, as one tap on it would,
    // whatever its canvas groups allow (a tutorial presses the control it has lifted).
    static void Tap(GameObject& target);

private:
    GameObject* Raycast(const glm::vec2& point, std::vector<RaycastResult>* all);
    PointerEventData MakeEventData(const glm::vec2& delta, GameObject* hit) const;
    void Press(const glm::vec2& delta);
    void Move(const glm::vec2& delta);
    void Release(const glm::vec2& delta);

    UiSystem& ui_;
    UiDrawOrder order_;
    glm::vec2 position_{-1.f};
    glm::vec2 pressPosition_{0.f};
    Ref<GameObject> press_;
    Ref<GameObject> drag_;
    Ref<GameObject> selected_;
    float dragThreshold_ = 10.f;
    bool pressed_ = false;
    bool dragging_ = false;
    bool eligibleForClick_ = false;
};

}  // namespace engine
