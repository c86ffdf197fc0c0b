#include "game/tutorial/TutorialInteract.h"

#include "engine/core/GameObject.h"

void TutorialInteract::OnPointerClick(engine::PointerEventData&) {
    if (onClickInteract) {
        // A copy: the action may clear or replace the field while it runs.
        std::function<void()> action = onClickInteract;
        action();
    }
}

namespace {

// As the event system does: only enabled components of an active object hear the pointer.
template <class Handler, class Call>
void SendTo(engine::GameObject& control, Call call) {
    for (Handler* handler : control.GetComponents<Handler>()) {
        auto* component = dynamic_cast<engine::Component*>(handler);
        if (component && component->IsActiveAndEnabled()) {
            call(*handler);
        }
    }
}

}  // namespace

void TutorialInteract::PressControl(engine::GameObject& control) {
    engine::PointerEventData data;
    data.pointerPress = &control;
    data.pointerCurrentRaycast = &control;
    SendTo<engine::IPointerDownHandler>(control, [&](auto& handler) { handler.OnPointerDown(data); });
    SendTo<engine::IPointerUpHandler>(control, [&](auto& handler) { handler.OnPointerUp(data); });
    SendTo<engine::IPointerClickHandler>(control, [&](auto& handler) { handler.OnPointerClick(data); });
}
