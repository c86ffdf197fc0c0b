/*
 * Shows the stick's background where a finger lands, hides it on release, and lets it trail a
 * finger that strays too far. The pointer handlers adjust the background first and then call
 * Joystick, which works out the input.
 */
#include "game/world/player/DynamicJoystick.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

void DynamicJoystick::SetMoveThreshold(float value) {
    moveThreshold = std::abs(value);
}

void DynamicJoystick::Start() {
    SetMoveThreshold(moveThreshold);
    Joystick::Start();
    if (background) {
        background->GetGameObject().SetActive(false);
    }
}

void DynamicJoystick::OnPointerDown(engine::PointerEventData& eventData) {
    if (background) {
        background->SetAnchoredPosition(ScreenPointToAnchoredPosition(eventData.position));
        background->GetGameObject().SetActive(true);
    }
    // The background must already be under the finger, since the base measures the offset from its
    // centre.
    Joystick::OnPointerDown(eventData);
}

void DynamicJoystick::OnPointerUp(engine::PointerEventData& eventData) {
    if (background) {
        background->GetGameObject().SetActive(false);
    }
    Joystick::OnPointerUp(eventData);
}

void DynamicJoystick::HandleInput(float magnitude, const glm::vec2& normalised, const glm::vec2& radius,
                                  engine::Camera* camera) {
    if (magnitude > moveThreshold && background) {
        // Moves by the excess only: at threshold 1, magnitude 1.5 and radius 100 the background
        // shifts 50 units toward the finger.
        const glm::vec2 difference = normalised * (magnitude - moveThreshold) * radius;
        background->SetAnchoredPosition(background->AnchoredPosition() + difference);
    }
    Joystick::HandleInput(magnitude, normalised, radius, camera);
}
