/*
 * Turns a pointer position or the keyboard axes into a stick input and moves the handle to match.
 * Both sources meet in Apply as an offset in background radii; it filters by axis, lets the
 * overridable HandleInput limit the input, then places the handle. Snapping is applied only when
 * Horizontal or Vertical is read, so the stored input stays unsnapped. Start must run first, since
 * it finds the canvas and centres the parts.
 */
#include "game/world/player/Joystick.h"

#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/math/MathUtil.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr glm::vec2 kCentre{0.5f, 0.5f};

}  // namespace

float Joystick::Horizontal() const {
    return snapX ? SnapFloat(input.x, ::AxisOptions::Horizontal) : input.x;
}

float Joystick::Vertical() const {
    return snapY ? SnapFloat(input.y, ::AxisOptions::Vertical) : input.y;
}

void Joystick::SetHandleRange(float value) {
    handleRange = std::abs(value);
}

void Joystick::SetDeadZone(float value) {
    deadZone = std::abs(value);
}

void Joystick::SetParts(engine::RectTransform* backgroundRect, engine::RectTransform* handleRect) {
    background = backgroundRect;
    handle = handleRect;
}

void Joystick::Start() {
    SetHandleRange(handleRange);
    SetDeadZone(deadZone);
    baseRect = GetGameObject().GetComponent<engine::RectTransform>();
    canvas = GetGameObject().GetComponentInParent<engine::Canvas>();
    if (!canvas) {
        engine::Log::Error(kNoCanvasError);
    }
    // With a centred pivot, an anchored position places the background's centre.
    if (background) {
        background->SetPivot(kCentre);
    }
    if (handle) {
        handle->SetAnchors(kCentre, kCentre);
        handle->SetPivot(kCentre);
        handle->SetAnchoredPosition(glm::vec2(0.f));
    }
    if (canvas && canvas->GetRenderMode() == engine::RenderMode::ScreenSpaceCamera) {
        cam = canvas->WorldCamera();
    }
}

void Joystick::OnPointerDown(engine::PointerEventData& eventData) {
    pressed_ = true;
    keysDriving_ = false;
    OnDrag(eventData);
}

void Joystick::OnDrag(engine::PointerEventData& eventData) {
    Drive(eventData.position);
}

void Joystick::OnPointerUp(engine::PointerEventData&) {
    pressed_ = false;
    input = glm::vec2(0.f);
    if (handle) {
        handle->SetAnchoredPosition(glm::vec2(0.f));
    }
}

// Keys drive the stick only while no finger presses it. keysDriving_ marks input that came from
// them, so letting go resets input and handle once, not on every idle frame.
void Joystick::Update() {
    if (pressed_ || !background) {
        return;
    }
    const glm::vec2 keys(engine::Input::GetAxis("Horizontal"), engine::Input::GetAxis("Vertical"));
    if (keys == glm::vec2(0.f)) {
        if (keysDriving_) {
            keysDriving_ = false;
            input = glm::vec2(0.f);
            if (handle) {
                handle->SetAnchoredPosition(glm::vec2(0.f));
            }
        }
        return;
    }
    // The keys stand for a finger pushed to the background's edge in their direction.
    keysDriving_ = true;
    Apply(keys, background->Rect().Size() * 0.5f);
}

void Joystick::Drive(const glm::vec2& position) {
    if (!background) {
        return;
    }
    const glm::vec2 centre = background->ScreenRect().Center();
    const glm::vec2 radius = background->Rect().Size() * 0.5f;
    // Without a canvas the stick has already said so at start; it goes on at scale 1.
    const float scale = canvas ? canvas->ScaleFactor() : 1.f;
    glm::vec2 offset(0.f);
    if (!IsPointerOverUIObject(position) && radius.x > 0.f && radius.y > 0.f) {
        // Divides by the radius in screen pixels: at canvas scale 2 a radius of 100 units spans
        // 200 pixels, so a finger 100 pixels right of the centre gives 0.5.
        offset = (position - centre) / (radius * scale);
    }
    Apply(offset, radius);
}

void Joystick::Apply(glm::vec2 offsetInRadii, const glm::vec2& radius) {
    if (axisOptions == ::AxisOptions::Horizontal) {
        offsetInRadii.y = 0.f;
    } else if (axisOptions == ::AxisOptions::Vertical) {
        offsetInRadii.x = 0.f;
    }
    input = offsetInRadii;
    const float magnitude = glm::length(input);
    const glm::vec2 normalised = magnitude > engine::math::kEpsilon ? input / magnitude : glm::vec2(0.f);
    // The magnitude is passed uncut, so an override can see how far the finger lies beyond the
    // edge. HandleInput may rewrite input, so the handle is placed after it.
    HandleInput(magnitude, normalised, radius, cam.Get());
    if (handle) {
        handle->SetAnchoredPosition(input * radius * handleRange);
    }
}

// Zeroes an offset within the dead zone and cuts one longer than 1 to unit length. Between the two
// nothing is rescaled: with a dead zone of 0.2, an offset of 0.3 stays 0.3.
void Joystick::HandleInput(float magnitude, const glm::vec2& normalised, const glm::vec2&, engine::Camera*) {
    if (magnitude > deadZone) {
        if (magnitude > 1.f) {
            input = normalised;
        }
    } else {
        input = glm::vec2(0.f);
    }
}

bool Joystick::IsPointerOverUIObject(const glm::vec2& pointer) const {
    // Only the first hit decides; with no hit the pointer counts as free.
    const std::vector<engine::RaycastResult> results = engine::EventSystem::Current().RaycastAll(pointer);
    if (results.empty()) {
        return false;
    }
    const std::string& name = results.front().name;
    const bool isBackground = background && background->GetGameObject().Name() == name;
    const bool isHandle = handle && handle->GetGameObject().Name() == name;
    return !isBackground && !isHandle && GetGameObject().Name() != name;
}

float Joystick::SnapFloat(float value, ::AxisOptions snapAxis) const {
    if (value == 0.f) {
        return 0.f;
    }
    const float sign = value > 0.f ? 1.f : -1.f;
    if (axisOptions != ::AxisOptions::Both) {
        return sign;
    }
    const float length = glm::length(input);
    // Measured from straight up, 0 to 180 degrees. An input of (0.3, 0.9) lies about 18 degrees
    // off, so Horizontal snaps to 0 and Vertical to 1; at 45 degrees both give 1.
    const float angle = length > 0.f ? glm::degrees(std::acos(glm::clamp(input.y / length, -1.f, 1.f))) : 0.f;
    if (snapAxis == ::AxisOptions::Horizontal) {
        return angle < 22.5f || angle > 157.5f ? 0.f : sign;
    }
    return angle > 67.5f && angle < 112.5f ? 0.f : sign;
}

glm::vec2 Joystick::ScreenPointToAnchoredPosition(const glm::vec2& screenPosition) const {
    if (!baseRect || !background) {
        return glm::vec2(0.f);
    }
    glm::vec2 local(0.f);
    if (!engine::RectTransform::ScreenPointToLocalPointInRectangle(*baseRect, screenPosition, local)) {
        return glm::vec2(0.f);
    }
    const glm::vec2 size = baseRect->Rect().Size();
    // Moves the origin from the rectangle's pivot to the background's anchor: with width 400,
    // pivot 0.5, anchor 0 and local x -100, the result is 100.
    return local - background->AnchorMax() * size + baseRect->Pivot() * size;
}
