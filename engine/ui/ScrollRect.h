#pragma once

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/UiRect.h"

namespace engine {

class RectTransform;

// Drags a content rect inside a viewport rect (its parent; by default this object's rect), kept within
// range: content smaller than the viewport sits at its top-left, larger content never leaves a gap.
// After a drag it glides on with inertia, slowing by the deceleration rate per second of real time.
// Normalized position: 0 at the left and bottom, 1 at the right and top.
class ScrollRect : public UiBehaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    RectTransform* Content() const { return content_.Get(); }
    void SetContent(RectTransform* content);
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport);
    bool Horizontal() const { return axes_[0]; }
    void SetHorizontal(bool enabled) { axes_[0] = enabled; }
    bool Vertical() const { return axes_[1]; }
    void SetVertical(bool enabled) { axes_[1] = enabled; }
    bool Inertia() const { return inertia_; }
    void SetInertia(bool inertia) { inertia_ = inertia; }
    float DecelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float rate) { decelerationRate_ = rate; }
    const glm::vec2& Velocity() const { return velocity_; }
    void StopMovement() { velocity_ = glm::vec2(0.f); }
    bool IsDragging() const { return dragging_; }

    // Moves the content, kept within range; calls onValueChanged when it moved.
    void SetContentAnchoredPosition(const glm::vec2& position);
    glm::vec2 NormalizedPosition() const;
    void SetNormalizedPosition(const glm::vec2& normalized);

    UiEvent<glm::vec2> onValueChanged;

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void LateUpdate() override;

private:
    // The content's rect in the viewport's space, were its anchored position `position`.
    UiRect ContentRectAt(const glm::vec2& position) const;
    glm::vec2 Clamped(const glm::vec2& position) const;

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    glm::vec2 velocity_{0.f};
    glm::vec2 pointerStart_{0.f};
    glm::vec2 contentStart_{0.f};
    glm::vec2 previousPosition_{0.f};
    float decelerationRate_ = 0.135f;
    bool axes_[2] = {true, true};
    bool inertia_ = true;
    bool dragging_ = false;
};

}  // namespace engine
