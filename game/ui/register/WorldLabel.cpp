#include "game/ui/register/WorldLabel.h"

#include <cstdio>

#include "engine/render/Material.h"

void WorldLabel::SetText(const std::string& value) {
    text = value;
    Redraw();
}

void WorldLabel::SetColour(const glm::u8vec4& value) {
    colour = value;
    Redraw();
}

void WorldLabel::Redraw() {
    if (!quad) {
        return;
    }
    char hex[8];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X", colour.r, colour.g, colour.b);
    // The label key's text ends at its last colon, so colons in the text are kept.
    auto material = engine::Material::Create("WorldLabel");
    material->SetMainTexture("label:" + (text.empty() ? std::string(" ") : text) + ":" + hex);
    quad->SetSharedMaterial(material);
}
