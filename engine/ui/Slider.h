#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

// A value between min and max (whole numbers when set), always clamped. The fill rect's anchors
// stretch to the value along the direction; the handle rect's anchors sit at it. Pressing or
// dragging sets the value from the pointer's place within the fill's (else the handle's) parent.
class Slider : public Selectable, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float MinValue() const { return minValue_; }
    void SetMinValue(float value);
    float MaxValue() const { return maxValue_; }
    void SetMaxValue(float value);
    bool WholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool whole);
    float Value() const { return value_; }
    // Calls onValueChanged when the clamped value differs from the current one.
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);
    Direction GetDirection() const { return direction_; }
    void SetDirection(Direction direction);
    RectTransform* FillRect() const { return fillRect_.Get(); }
    void SetFillRect(RectTransform* rect);
    RectTransform* HandleRect() const { return handleRect_.Get(); }
    void SetHandleRect(RectTransform* rect);

    UiEvent<float> onValueChanged;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

private:
    float ClampValue(float value) const;
    void Set(float value, bool notify);
    void UpdateVisuals();
    void SetFromPointer(const glm::vec2& screenPoint);

    Ref<RectTransform> fillRect_;
    Ref<RectTransform> handleRect_;
    float minValue_ = 0.f;
    float maxValue_ = 1.f;
    float value_ = 0.f;
    Direction direction_ = Direction::LeftToRight;
    bool wholeNumbers_ = false;
};

}  // namespace engine
