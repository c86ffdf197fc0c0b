#pragma once

// A stick whose background rests in view, jumps to the touch point on a press and returns to its
// resting place on release.

#include "game/world/player/Joystick.h"

class AlwaysShowedDynamicJoystick final : public Joystick {
public:
    void Start() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

private:
    glm::vec2 cachedAnchored{0.f};
};
