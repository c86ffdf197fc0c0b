/*
 * Moves the background around the base stick's own handling of each event.
 */
#include "game/world/player/AlwaysShowedDynamicJoystick.h"

#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

void AlwaysShowedDynamicJoystick::Start() {
    Joystick::Start();
    if (background) {
        // Read once at start; each release goes back to this position.
        cachedAnchored = background->AnchoredPosition();
    }
}

void AlwaysShowedDynamicJoystick::OnPointerDown(engine::PointerEventData& eventData) {
    if (background) {
        // Moved before the base handler runs, so whatever that reads from the background is
        // already at the touch.
        background->SetAnchoredPosition(ScreenPointToAnchoredPosition(eventData.position));
    }
    Joystick::OnPointerDown(eventData);
}

void AlwaysShowedDynamicJoystick::OnPointerUp(engine::PointerEventData& eventData) {
    if (background) {
        background->SetAnchoredPosition(cachedAnchored);
    }
    Joystick::OnPointerUp(eventData);
}
