#pragma once

// The full-screen, invisible touch area under the buttons. A drag on it is the look drag, whose
// movement the player takes each frame; a press and a click on it report the world object under
// the pointer. On the desktop, moving the mouse with the right button held is the same drag.

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/camera/Camera.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/ui/PointerHandlers.h"
#include "game/utility/MonoSingleton.h"

class CameraDragger final : public MonoSingleton<CameraDragger>,
                            public engine::IPointerDownHandler,
                            public engine::IPointerUpHandler,
                            public engine::IPointerClickHandler,
                            public engine::IDragHandler {
public:
    static constexpr float kRayLength = 10.f;

    std::uint32_t InteractionLayerMask = 1u << 8;
    float DeltaX = 0.f;
    float DeltaY = 0.f;
    float limitTimeClick = 0.1f;
    engine::Ref<engine::Camera> Cam;
    // Pressed and released on within the last limitTimeClick seconds.
    engine::Ref<engine::Collider> RaycastClickCollider;
    // Under the current press.
    engine::Ref<engine::Collider> RaycastMouseDownCollider;

    bool OnDown() const { return onDown; }
    // True when the topmost UI element under the pointer is not the touch area itself.
    bool IsPointerOverUIObject(const glm::vec2& pointer) const;
    // Zeroes the drag movement.
    void Reset();

    void Start() override;
    void Update() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;

private:
    void Drag(const glm::vec2& position, const glm::vec2& delta);
    engine::Collider* Cast(const glm::vec2& position) const;

    float timer = 0.f;
    bool onDown = false;
};
