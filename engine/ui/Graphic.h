#pragma once

#include <glm/glm.hpp>

#include "engine/ui/UiBehaviour.h"
#include "engine/ui/UiRect.h"

namespace engine {

class UiPainter;

// What a graphic is drawn with: its rect, and the alpha of the canvas groups above it.
struct UiPaintArgs {
    UiRect rect;
    float alpha = 1.f;
};

// Base of everything drawn: a colour, and whether the pointer can hit it. A disabled graphic is
// neither drawn nor hit; a fully transparent one is still hit (invisible tap catchers rely on it).
class Graphic : public UiBehaviour {
public:
    const glm::vec4& Color() const { return color_; }
    void SetColor(const glm::vec4& color) { color_ = color; }
    void SetAlpha(float alpha) { color_.a = alpha; }
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }
    // Multiplies the colour when drawn; a selectable tints its target graphic with it.
    const glm::vec4& Tint() const { return tint_; }
    void SetTint(const glm::vec4& tint) { tint_ = tint; }

    // The colour to draw with: colour, tint and group alpha.
    glm::vec4 DrawColor(float groupAlpha) const {
        glm::vec4 color = color_ * tint_;
        color.a *= groupAlpha;
        return color;
    }

    virtual void Paint(UiPainter& painter, const UiPaintArgs& args) const = 0;

protected:
    Graphic() : UiBehaviour(UiRole::Graphic) {}

private:
    glm::vec4 color_{1.f};
    glm::vec4 tint_{1.f};
    bool raycastTarget_ = true;
};

}  // namespace engine
