#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class RectTransform;

// What a UI component is to the UI's tree walks.
enum class UiRole : std::uint8_t {
    Other,
    RectTransform,
    Canvas,
    CanvasGroup,
    Graphic,
    Mask,
    LayoutGroup,
    LayoutElement,
};

// Base of the UI components. Each lives on an object with a RectTransform (added when it is first
// enabled) and, while enabled, is registered there by its role, so the UI's walks read an object's
// parts without searching its components. Enable and disable are final here: subclasses put their
// own work in OnUiEnable and OnUiDisable.
class UiBehaviour : public Component {
public:
    UiRole Role() const { return role_; }
    RectTransform& GetRectTransform();
    const RectTransform& GetRectTransform() const;
    // Never adds one; for teardown paths, where the object may be going.
    RectTransform* FindRectTransform() const;

    void OnEnable() final;
    void OnDisable() final;
    virtual void OnUiEnable() {}
    virtual void OnUiDisable() {}

protected:
    explicit UiBehaviour(UiRole role = UiRole::Other) : role_(role) {}

private:
    void Register(bool enabled);

    UiRole role_;
    mutable Ref<RectTransform> rect_;
};

}  // namespace engine
