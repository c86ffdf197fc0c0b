#include "engine/ui/EventSystem.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

template <class Handler>
bool HasHandler(const GameObject& object) {
    for (const auto& component : object.Components()) {
        if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get())) {
            return true;
        }
    }
    return false;
}

// The nearest object from `start` upwards with an enabled handler.
template <class Handler>
GameObject* FindHandler(GameObject* start) {
    for (Transform* node = start ? &start->GetTransform() : nullptr; node; node = node->Parent()) {
        if (HasHandler<Handler>(node->GetGameObject())) {
            return &node->GetGameObject();
        }
    }
    return nullptr;
}

// Calls every enabled handler on the object. Unless `always`, nothing is sent into a subtree whose
// canvas groups are not interactable. A handler's exception is logged, as the sender cannot act on it.
template <class Handler, class Call>
void Execute(GameObject* target, Call call, bool always = false) {
    if (!target || (!always && !UiSystem::GroupsAllowInteraction(*target))) {
        return;
    }
    std::vector<Ref<Component>> receivers;
    for (const auto& component : target->Components()) {
        if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get())) {
            receivers.emplace_back(component.get());
        }
    }
    for (const Ref<Component>& receiver : receivers) {
        Component* component = receiver.Get();
        if (!component || !component->IsActiveAndEnabled()) {
            continue;  // an earlier handler destroyed or disabled it
        }
        try {
            call(*dynamic_cast<Handler*>(component));
        } catch (const std::exception& error) {
            Log::Error("UI event handler of '" + component->Name() + "' failed: " + error.what());
        }
    }
}

}  // namespace

EventSystem& EventSystem::Current() {
    return UiSystem::Current().Events();
}

GameObject* EventSystem::Raycast(const glm::vec2& point, std::vector<RaycastResult>* all) {
    ui_.UpdateLayout();
    ui_.BuildDrawOrder(order_);
    GameObject* top = nullptr;
    for (auto it = order_.items.rbegin(); it != order_.items.rend(); ++it) {
        const UiDrawItem& item = *it;
        glm::vec2 local;
        if (!item.blocksRaycasts || !item.graphic->RaycastTarget() ||
            !RectTransform::ScreenPointToLocal(item.localToScreen, point, local) ||
            !item.localRect.Contains(local) || !order_.ClipContains(item.clip, point)) {
            continue;
        }
        GameObject& object = item.graphic->GetGameObject();
        if (!top) {
            top = &object;
        }
        if (!all) {
            break;
        }
        all->push_back({&object, object.Name(), item.graphic, item.sortingOrder});
    }
    return top;
}

std::vector<RaycastResult> EventSystem::RaycastAll(const glm::vec2& screenPoint) {
    std::vector<RaycastResult> hits;
    Raycast(screenPoint, &hits);
    return hits;
}

bool EventSystem::IsPointerOverUI() {
    return Raycast(position_, nullptr) != nullptr;
}

void EventSystem::Tap(GameObject& target) {
    PointerEventData data;
    data.pointerPress = &target;
    data.pointerCurrentRaycast = &target;
    Execute<IPointerDownHandler>(
        &target, [&](IPointerDownHandler& handler) { handler.OnPointerDown(data); }, true);
    Execute<IPointerUpHandler>(
        &target, [&](IPointerUpHandler& handler) { handler.OnPointerUp(data); }, true);
    Execute<IPointerClickHandler>(
        &target, [&](IPointerClickHandler& handler) { handler.OnPointerClick(data); }, true);
}

PointerEventData EventSystem::MakeEventData(const glm::vec2& delta, GameObject* hit) const {
    PointerEventData data;
    data.position = position_;
    data.delta = delta;
    data.pressPosition = pressPosition_;
    data.pointerCurrentRaycast = hit;
    data.pointerPress = press_.Get();
    data.pointerDrag = drag_.Get();
    data.dragging = dragging_;
    return data;
}

void EventSystem::SetPointer(const glm::vec2& position, bool pressed) {
    const glm::vec2 delta = position - position_;
    position_ = position;
    if (pressed && !pressed_) {
        pressed_ = true;
        Press(delta);
    } else if (pressed) {
        Move(delta);
    } else if (pressed_) {
        pressed_ = false;
        Release(delta);
    }
}

void EventSystem::Press(const glm::vec2& delta) {
    GameObject* hit = Raycast(position_, nullptr);
    pressPosition_ = position_;
    dragging_ = false;
    // Pressing anything but the selection ends it; a selectable selects itself on its press.
    if (FindHandler<ISelectHandler>(hit) != selected_.Get()) {
        SetSelectedGameObject(nullptr);
    }
    press_.Reset();
    drag_ = FindHandler<IDragHandler>(hit);
    GameObject* pressed = FindHandler<IPointerDownHandler>(hit);
    if (pressed) {
        press_ = pressed;
        PointerEventData data = MakeEventData(delta, hit);
        Execute<IPointerDownHandler>(pressed, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    } else {
        press_ = FindHandler<IPointerClickHandler>(hit);
    }
    eligibleForClick_ = true;
}

void EventSystem::Move(const glm::vec2& delta) {
    GameObject* drag = drag_.Get();
    if (!drag) {
        return;
    }
    if (!dragging_) {
        const glm::vec2 moved = position_ - pressPosition_;
        if (glm::dot(moved, moved) < dragThreshold_ * dragThreshold_) {
            return;
        }
        dragging_ = true;
        PointerEventData data = MakeEventData(delta, nullptr);
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        if (GameObject* press = press_.Get(); press != drag_.Get()) {
            // Another object took the pointer over: the press ends without a click.
            eligibleForClick_ = false;
            press_.Reset();
            if (press) {
                PointerEventData up = MakeEventData(delta, nullptr);
                up.pointerPress = press;
                Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(up); });
            }
        }
    } else if (delta == glm::vec2(0.f)) {
        return;
    }
    if (GameObject* target = drag_.Get()) {
        PointerEventData data = MakeEventData(delta, nullptr);
        Execute<IDragHandler>(target, [&](IDragHandler& h) { h.OnDrag(data); });
    }
}

void EventSystem::Release(const glm::vec2& delta) {
    GameObject* hit = Raycast(position_, nullptr);
    PointerEventData data = MakeEventData(delta, hit);
    if (GameObject* press = press_.Get()) {
        Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    }
    GameObject* press = press_.Get();
    if (press && eligibleForClick_ && press == FindHandler<IPointerClickHandler>(hit)) {
        Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    }
    if (GameObject* drag = drag_.Get(); drag && dragging_) {
        PointerEventData end = MakeEventData(delta, hit);
        Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(end); });
    }
    press_.Reset();
    drag_.Reset();
    dragging_ = false;
    eligibleForClick_ = false;
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    GameObject* previous = selected_.Get();
    if (previous == object) {
        return;
    }
    selected_ = object;
    if (previous) {
        Execute<IDeselectHandler>(
            previous, [](IDeselectHandler& h) { h.OnDeselect(); }, true);
    }
    if (object && selected_.Get() == object) {
        Execute<ISelectHandler>(
            object, [](ISelectHandler& h) { h.OnSelect(); }, true);
    }
}

void EventSystem::InputText(std::string_view utf8) {
    if (GameObject* selected = selected_.Get()) {
        if (auto* field = selected->GetComponent<InputField>(); field && field->IsActiveAndEnabled()) {
            field->ProcessText(utf8);
        }
    }
}

void EventSystem::InputKey(UiKey key) {
    if (GameObject* selected = selected_.Get()) {
        if (auto* field = selected->GetComponent<InputField>(); field && field->IsActiveAndEnabled()) {
            field->ProcessKey(key);
        }
    }
}

}  // namespace engine
