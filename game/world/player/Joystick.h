#pragma once

// The movement stick: a background circle with a handle, driven by the UI's pointer down, drag
// and up. The finger's offset from the background's centre becomes an input of length at most 1.
// While the finger lies over another UI element the stick gives nothing. With no finger on it the
// keyboard's "Horizontal" and "Vertical" axes drive it through the same steps.

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"
#include "game/world/player/AxisOptions.h"

namespace engine {
class Camera;
class Canvas;
class RectTransform;
}  // namespace engine

class Joystick : public engine::Component,
                 public engine::IPointerDownHandler,
                 public engine::IDragHandler,
                 public engine::IPointerUpHandler {
public:
    // Before the player reads it, so keys and drags of this frame count this frame.
    static constexpr int kExecutionOrder = -100;
    static constexpr const char* kNoCanvasError = "The Joystick is not placed inside a canvas";

    float Horizontal() const;
    float Vertical() const;
    glm::vec2 Direction() const { return {Horizontal(), Vertical()}; }

    float HandleRange() const { return handleRange; }
    void SetHandleRange(float value);
    float DeadZone() const { return deadZone; }
    void SetDeadZone(float value);
    ::AxisOptions GetAxisOptions() const { return axisOptions; }
    void SetAxisOptions(::AxisOptions value) { axisOptions = value; }
    bool SnapX() const { return snapX; }
    void SetSnapX(bool value) { snapX = value; }
    bool SnapY() const { return snapY; }
    void SetSnapY(bool value) { snapY = value; }

    // The stick's parts; set before Start.
    void SetParts(engine::RectTransform* background, engine::RectTransform* handle);
    engine::RectTransform* Background() const { return background.Get(); }
    engine::RectTransform* Handle() const { return handle.Get(); }
    // True while a finger (the pointer) presses the stick.
    bool IsPressed() const { return pressed_; }

    // True when the topmost UI element under the pointer is none of the stick's own objects.
    bool IsPointerOverUIObject(const glm::vec2& pointer) const;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void Start() override;
    void Update() override;

protected:
    virtual void HandleInput(float magnitude, const glm::vec2& normalised, const glm::vec2& radius,
                             engine::Camera* camera);
    // The screen point in the stick's own rectangle, as the background's anchored position; (0, 0)
    // when it cannot be converted.
    glm::vec2 ScreenPointToAnchoredPosition(const glm::vec2& screenPosition) const;

    float handleRange = 1.f;
    float deadZone = 0.f;
    ::AxisOptions axisOptions = ::AxisOptions::Both;
    bool snapX = false;
    bool snapY = false;
    engine::Ref<engine::RectTransform> background;
    engine::Ref<engine::RectTransform> handle;
    engine::Ref<engine::RectTransform> baseRect;
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::Camera> cam;
    glm::vec2 input{0.f};

private:
    // One drag step for a pointer at `position`, or for an offset already in radii (the keys).
    void Drive(const glm::vec2& position);
    void Apply(glm::vec2 offsetInRadii, const glm::vec2& radius);
    float SnapFloat(float value, ::AxisOptions snapAxis) const;

    bool pressed_ = false;
    bool keysDriving_ = false;
};
