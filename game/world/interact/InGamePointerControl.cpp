/*
 * Holds at most one tap between the frame of the press and the moment a reader asks for it. The
 * ray is cast at reading time, so it uses the camera as it stands then.
 */
#include "game/world/interact/InGamePointerControl.h"

#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "game/world/player/CameraDragger.h"

void InGamePointerControl::Active(bool value) {
    active = value;
    // Switching on clears the tap as well as switching off.
    pending.reset();
}

void InGamePointerControl::Tap(const glm::vec2& screenPoint) {
    if (active) {
        pending = screenPoint;
    }
}

bool InGamePointerControl::RaycastClick(engine::RaycastHit& hit) {
    if (!pending) {
        return false;
    }
    const glm::vec2 point = *pending;
    // The tap is used up even when there is no main camera or the ray meets nothing, so callers
    // must check `hit` as well as the result.
    pending.reset();
    hit = {};
    if (engine::Camera* camera = engine::Camera::Main()) {
        if (auto found = engine::Physics::Raycast(camera->ScreenPointToRay(point), kRayLength)) {
            hit = *found;
        }
    }
    return true;
}

void InGamePointerControl::Update() {
    if (!active || !engine::Input::GetMouseButtonDown(engine::MouseButton::Left)) {
        return;
    }
    const glm::vec2 point = engine::Input::MousePosition();
    const CameraDragger* dragger = CameraDragger::Instance();
    if (dragger && dragger->IsPointerOverUIObject(point)) {
        return;  // a button's press
    }
    Tap(point);
}
