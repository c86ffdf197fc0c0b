#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ScrollRect::SetContent(RectTransform* content) {
    content_ = content;
}

void ScrollRect::SetViewport(RectTransform* viewport) {
    viewport_ = viewport;
}

RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* viewport = viewport_.Get()) {
        return viewport;
    }
    return const_cast<RectTransform*>(&GetRectTransform());
}

UiRect ScrollRect::ContentRectAt(const glm::vec2& position) const {
    const RectTransform& content = *content_;
    UiRect rect = content.RectInParent();
    const glm::vec2 shift = position - content.AnchoredPosition();
    rect.x += shift.x;
    rect.y += shift.y;
    return rect;
}

glm::vec2 ScrollRect::Clamped(const glm::vec2& position) const {
    const UiRect content = ContentRectAt(position);
    const UiRect view = Viewport()->Rect();
    glm::vec2 clamped = position;
    for (int axis = 0; axis < 2; ++axis) {
        float delta = 0.f;
        if (content.Size()[axis] <= view.Size()[axis]) {
            // Smaller than the view: left edge to left edge, top edge to top edge.
            delta = axis == 0 ? view.x - content.x : view.YMax() - content.YMax();
        } else if (content.Min()[axis] > view.Min()[axis]) {
            delta = view.Min()[axis] - content.Min()[axis];
        } else if (content.Max()[axis] < view.Max()[axis]) {
            delta = view.Max()[axis] - content.Max()[axis];
        }
        clamped[axis] += delta;
    }
    return clamped;
}

void ScrollRect::SetContentAnchoredPosition(const glm::vec2& position) {
    RectTransform* content = content_.Get();
    if (!content) {
        return;
    }
    const glm::vec2 current = content->AnchoredPosition();
    glm::vec2 wanted = current;
    for (int axis = 0; axis < 2; ++axis) {
        if (axes_[axis]) {
            wanted[axis] = position[axis];
        }
    }
    const glm::vec2 clamped = Clamped(wanted);
    for (int axis = 0; axis < 2; ++axis) {
        if (clamped[axis] != wanted[axis]) {
            velocity_[axis] = 0.f;  // ran into the end
        }
    }
    if (clamped != current) {
        content->SetAnchoredPosition(clamped);
        onValueChanged.Invoke(NormalizedPosition());
    }
}

glm::vec2 ScrollRect::NormalizedPosition() const {
    if (!content_) {
        return glm::vec2(0.f);
    }
    const UiRect content = content_->RectInParent();
    const UiRect view = Viewport()->Rect();
    glm::vec2 normalized(0.f);
    for (int axis = 0; axis < 2; ++axis) {
        const float range = content.Size()[axis] - view.Size()[axis];
        if (range > 0.f) {
            normalized[axis] = (view.Min()[axis] - content.Min()[axis]) / range;
        }
    }
    return normalized;
}

void ScrollRect::SetNormalizedPosition(const glm::vec2& normalized) {
    RectTransform* content = content_.Get();
    if (!content) {
        return;
    }
    const UiRect rect = content->RectInParent();
    const UiRect view = Viewport()->Rect();
    glm::vec2 position = content->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        const float range = rect.Size()[axis] - view.Size()[axis];
        if (range > 0.f) {
            position[axis] += view.Min()[axis] - normalized[axis] * range - rect.Min()[axis];
        }
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    RectTransform* content = content_.Get();
    if (!content || !IsActiveAndEnabled() ||
        !RectTransform::ScreenPointToLocalPointInRectangle(*Viewport(), eventData.position, pointerStart_)) {
        return;
    }
    dragging_ = true;
    velocity_ = glm::vec2(0.f);
    contentStart_ = content->AnchoredPosition();
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    glm::vec2 local;
    if (!dragging_ ||
        !RectTransform::ScreenPointToLocalPointInRectangle(*Viewport(), eventData.position, local)) {
        return;
    }
    SetContentAnchoredPosition(contentStart_ + (local - pointerStart_));
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging_ = false;
}

void ScrollRect::LateUpdate() {
    RectTransform* content = content_.Get();
    const float dt = Time::UnscaledDeltaTime();
    if (!content || dt <= 0.f) {
        return;
    }
    const glm::vec2 position = content->AnchoredPosition();
    if (dragging_ && inertia_) {
        // Smoothed drag speed, so the glide after release matches the last moments of the drag.
        const glm::vec2 speed = (position - previousPosition_) / dt;
        velocity_ += (speed - velocity_) * std::min(dt * 10.f, 1.f);
    } else if (!dragging_ && velocity_ != glm::vec2(0.f)) {
        if (!inertia_) {
            velocity_ = glm::vec2(0.f);
        } else {
            const glm::vec2 moveBy = velocity_ * dt;
            velocity_ *= std::pow(decelerationRate_, dt);
            if (glm::length(velocity_) < 1.f) {
                velocity_ = glm::vec2(0.f);
            }
            SetContentAnchoredPosition(position + moveBy);
        }
    }
    previousPosition_ = content->AnchoredPosition();
}

}  // namespace engine
