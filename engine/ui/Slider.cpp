#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
int AxisOf(Slider::Direction direction) {
    return direction == Slider::Direction::LeftToRight || direction == Slider::Direction::RightToLeft ? 0 : 1;
}
bool Reversed(Slider::Direction direction) {
    return direction == Slider::Direction::RightToLeft || direction == Slider::Direction::TopToBottom;
}
}  // namespace

void Slider::SetMinValue(float value) {
    minValue_ = value;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    maxValue_ = value;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    Set(value_, true);
    UpdateVisuals();
}

float Slider::ClampValue(float value) const {
    float clamped = std::clamp(value, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
    if (wholeNumbers_) {
        clamped = std::round(clamped);
    }
    return clamped;
}

void Slider::Set(float value, bool notify) {
    const float clamped = ClampValue(value);
    if (clamped == value_) {
        return;
    }
    value_ = clamped;
    UpdateVisuals();
    if (notify) {
        onValueChanged.Invoke(value_);
    }
}

float Slider::NormalizedValue() const {
    if (maxValue_ == minValue_) {
        return 0.f;
    }
    return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.f, 1.f);
}

void Slider::SetNormalizedValue(float normalized) {
    SetValue(minValue_ + (maxValue_ - minValue_) * std::clamp(normalized, 0.f, 1.f));
}

void Slider::SetDirection(Direction direction) {
    direction_ = direction;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect) {
    fillRect_ = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    handleRect_ = rect;
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const int axis = AxisOf(direction_);
    const float along = Reversed(direction_) ? 1.f - NormalizedValue() : NormalizedValue();
    if (RectTransform* fill = fillRect_.Get()) {
        glm::vec2 min(0.f);
        glm::vec2 max(1.f);
        (Reversed(direction_) ? min : max)[axis] = along;
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = handleRect_.Get()) {
        glm::vec2 min(0.f);
        glm::vec2 max(1.f);
        min[axis] = along;
        max[axis] = along;
        handle->SetAnchors(min, max);
    }
}

void Slider::SetFromPointer(const glm::vec2& screenPoint) {
    const RectTransform* area = &GetRectTransform();
    for (RectTransform* part : {fillRect_.Get(), handleRect_.Get()}) {
        const Transform* parent = part ? part->GetTransform().Parent() : nullptr;
        if (const auto* parentRect =
                parent ? parent->GetGameObject().GetComponent<RectTransform>() : nullptr) {
            area = parentRect;
            break;
        }
    }
    glm::vec2 local;
    if (!RectTransform::ScreenPointToLocalPointInRectangle(*area, screenPoint, local)) {
        return;
    }
    const int axis = AxisOf(direction_);
    const UiRect rect = area->Rect();
    if (rect.Size()[axis] <= 0.f) {
        return;
    }
    const float t = std::clamp((local[axis] - rect.Min()[axis]) / rect.Size()[axis], 0.f, 1.f);
    SetNormalizedValue(Reversed(direction_) ? 1.f - t : t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (IsInteractable()) {
        SetFromPointer(eventData.position);
    }
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (IsInteractable()) {
        SetFromPointer(eventData.position);
    }
}

}  // namespace engine
