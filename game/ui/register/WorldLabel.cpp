/*
 * Keeps a text and a colour and gives the quad a new material built from both whenever either
 * changes.
 */
#include "game/ui/register/WorldLabel.h"

#include "engine/render/Material.h"
#include "engine/render/TextureRegistry.h"

void WorldLabel::SetText(const std::string& value) {
    text = value;
    Redraw();
}

void WorldLabel::SetColour(const glm::u8vec4& value) {
    colour = value;
    Redraw();
}

void WorldLabel::Redraw() {
    // Without a quad the new values are still stored, ready for a later redraw.
    if (!quad) {
        return;
    }
    auto material = engine::Material::Create("WorldLabel");
    material->SetMainTexture(engine::TextureRegistry::PlateKey(aspect, text, colour));
    quad->SetSharedMaterial(material);
}
