#pragma once

// A stick whose background is hidden at rest, appears at the touch point and follows a finger
// dragged beyond MoveThreshold radii.

#include "game/world/player/Joystick.h"

class DynamicJoystick final : public Joystick {
public:
    float MoveThreshold() const { return moveThreshold; }
    void SetMoveThreshold(float value);

    void Start() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

protected:
    void HandleInput(float magnitude, const glm::vec2& normalised, const glm::vec2& radius,
                     engine::Camera* camera) override;

private:
    float moveThreshold = 1.f;
};
