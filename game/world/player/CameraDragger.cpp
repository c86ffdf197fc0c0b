/*
 * Turns pointer events into results that others poll: summed drag movement, and the colliders hit
 * by a press and by a click. A press stores its collider, a drag off that collider drops it, and a
 * click counts only if its own ray hits the stored one. The click result then lives until a reader
 * clears it or the timer runs out.
 */
#include "game/world/player/CameraDragger.h"

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "game/utility/IGameCamera.h"

void CameraDragger::Start() {
    if (!Cam) {
        if (IGameCamera* gameCamera = IGameCamera::Find()) {
            Cam = gameCamera->Cam();
        }
    }
}

void CameraDragger::Update() {
    // The timer runs only while a click result exists. With 0.1 seconds and frames of 0.04 it goes
    // 0.06, 0.02, -0.02, so the third update clears the click.
    if (RaycastClickCollider && !onDown) {
        timer -= engine::Time::DeltaTime();
        if (timer <= 0.f) {
            RaycastClickCollider.Reset();
        }
    }
    // Mouse-look: the right button held turns the view as a finger dragged on the area would.
    if (engine::Input::GetMouseButton(engine::MouseButton::Right)) {
        const glm::vec2 delta = engine::Input::MouseDelta();
        if (delta != glm::vec2(0.f)) {
            Drag(engine::Input::MousePosition(), delta);
        }
    }
}

void CameraDragger::OnPointerDown(engine::PointerEventData& eventData) {
    if (onDown) {
        return;
    }
    onDown = true;
    timer = limitTimeClick;
    if (engine::Collider* hit = Cast(eventData.position)) {
        // A press on an object lowers the flag at once; after a press on nothing it stays up until
        // a click, blocking further presses.
        onDown = false;
        RaycastMouseDownCollider = hit;
    }
}

void CameraDragger::OnPointerUp(engine::PointerEventData&) {}

void CameraDragger::OnPointerClick(engine::PointerEventData& eventData) {
    engine::Collider* hit = Cast(eventData.position);
    // The null check matters: a press and a click that both miss would otherwise compare equal.
    if (hit && RaycastMouseDownCollider.Get() == hit) {
        RaycastClickCollider = hit;
    }
    RaycastMouseDownCollider.Reset();
    onDown = false;
}

void CameraDragger::OnDrag(engine::PointerEventData& eventData) {
    Drag(eventData.position, eventData.delta);
}

void CameraDragger::Drag(const glm::vec2& position, const glm::vec2& delta) {
    if (IsPointerOverUIObject(position)) {
        // Movement already summed this frame is discarded too, not just this event's.
        DeltaX = 0.f;
        DeltaY = 0.f;
        return;
    }
    // Several moves within one frame add up until the player takes them.
    DeltaX += delta.x;
    DeltaY += delta.y;
    if (RaycastMouseDownCollider && Cast(position) != RaycastMouseDownCollider.Get()) {
        RaycastMouseDownCollider.Reset();
    }
}

bool CameraDragger::IsPointerOverUIObject(const glm::vec2& pointer) const {
    const std::vector<engine::RaycastResult> results = engine::EventSystem::Current().RaycastAll(pointer);
    // The area is recognised by its object's name, so another element with that name would pass
    // for it.
    return !results.empty() && results.front().name != GetGameObject().Name();
}

void CameraDragger::Reset() {
    DeltaX = 0.f;
    DeltaY = 0.f;
}

engine::Collider* CameraDragger::Cast(const glm::vec2& position) const {
    if (!Cam) {
        return nullptr;
    }
    const std::optional<engine::RaycastHit> hit =
        engine::Physics::Raycast(Cam->ScreenPointToRay(position), kRayLength, InteractionLayerMask);
    return hit ? hit->collider : nullptr;
}
