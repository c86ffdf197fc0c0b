#pragma once

// The floor strip of a shelf, shown while furniture is being moved: green where the carried shelf
// may be put down, red where it overlaps something.

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

class StripZone : public engine::Component {
public:
    // The border belongs to the strip's object tree, so hiding the strip hides both.
    engine::Ref<engine::SpriteRenderer> strip;
    engine::Ref<engine::SpriteRenderer> stripBorder;
    glm::vec4 greenColor{0.3f, 0.85f, 0.4f, 0.5f};
    glm::vec4 redColor{0.9f, 0.25f, 0.2f, 0.5f};

    // Shows or hides the strip's object.
    void Active(bool on);
    void SetRed() { Paint(redColor); }
    void SetGreen() { Paint(greenColor); }

private:
    void Paint(const glm::vec4& colour);
};
