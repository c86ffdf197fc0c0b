#include "game/ui/register/WorldLabel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/TextureRegistry.h"

namespace {

// The widest plate the registry draws.
constexpr int kMaxWidth = 4096;

}  // namespace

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
    const long width =
        std::clamp(std::lround(static_cast<float>(engine::TextureRegistry::kTileSize) * aspect), 1L,
                   static_cast<long>(kMaxWidth));
    auto material = engine::Material::Create("WorldLabel");
    material->SetMainTexture("plate:" + std::to_string(width) + ":" +
                             (text.empty() ? std::string(" ") : text) + ":" + hex);
    quad->SetSharedMaterial(material);
}
