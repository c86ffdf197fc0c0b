#pragma once

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

class Graphic;

// The tints of a selectable's states, multiplied into its target graphic's colour.
struct ColorBlock {
    glm::vec4 normalColor{1.f};
    glm::vec4 pressedColor{0.784f, 0.784f, 0.784f, 1.f};
    glm::vec4 disabledColor{0.784f, 0.784f, 0.784f, 0.502f};
    float colorMultiplier = 1.f;
};

// Base of the widgets a player operates. Interactable only when its own flag and every canvas group
// above it allow it. It tints its target graphic (by default the graphic on its own object) for the
// normal, pressed and disabled states at once, with no fade, and selects itself when pressed.
class Selectable : public UiBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition { None, ColorTint };

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    bool IsInteractable() const;
    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);
    Transition GetTransition() const { return transition_; }
    void SetTransition(Transition transition);
    const ColorBlock& Colors() const { return colors_; }
    void SetColors(const ColorBlock& colors);
    bool IsPressed() const { return pressed_; }

    // Applies the tint of the current state.
    void RefreshTint();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnSelect() override {}
    void OnDeselect() override {}
    void OnUiEnable() override { RefreshTint(); }
    void OnUiDisable() override;

protected:
    Selectable() = default;

private:
    Ref<Graphic> targetGraphic_;
    ColorBlock colors_;
    Transition transition_ = Transition::ColorTint;
    bool interactable_ = true;
    bool pressed_ = false;
};

}  // namespace engine
