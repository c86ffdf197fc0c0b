#include "engine/render/SpriteRenderer.h"

#include "engine/render/RenderWorld.h"

namespace engine {

void SpriteRenderer::OnEnable() {
    RenderWorld::Current().AddSpriteRenderer(*this);
}

void SpriteRenderer::OnDisable() {
    RenderWorld::Current().RemoveSpriteRenderer(*this);
}

}  // namespace engine
