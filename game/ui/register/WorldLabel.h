#pragma once

// One line of a world-space display: its text drawn on a plate of its colour (the letters take
// the contrasting shade), on the quad renderer of its object.

#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"

class WorldLabel : public engine::Component {
public:
    engine::Ref<engine::MeshRenderer> quad;
    // The quad's width over its height: the text is drawn on a plate of that shape, so it is not
    // stretched across the quad.
    float aspect = 1.f;

    const std::string& Text() const { return text; }
    const glm::u8vec4& Colour() const { return colour; }
    void SetText(const std::string& value);
    void SetColour(const glm::u8vec4& value);

private:
    void Redraw();

    std::string text;
    glm::u8vec4 colour{31, 42, 68, 255};
};
