/*
 * Tints and toggles the floor strip; an unset sprite reference is skipped without a message.
 */
#include "game/world/shelf/StripZone.h"

#include "engine/core/GameObject.h"

void StripZone::Active(bool on) {
    if (strip) {
        strip->GetGameObject().SetActive(on);
    }
}

void StripZone::Paint(const glm::vec4& colour) {
    for (const auto& sprite : {strip, stripBorder}) {
        if (sprite) {
            sprite->SetColor(colour);
        }
    }
}
