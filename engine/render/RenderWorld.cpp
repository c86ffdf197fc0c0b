#include "engine/render/RenderWorld.h"

#include <algorithm>

#include "engine/core/CurrentInstance.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

RenderWorld& RenderWorld::Current() {
    return CurrentInstance<RenderWorld>::Get();
}

void RenderWorld::AddLight(Light& light) {
    lights_.push_back(&light);
}

void RenderWorld::RemoveLight(Light& light) {
    std::erase(lights_, &light);
}

void RenderWorld::AddMeshRenderer(MeshRenderer& renderer) {
    meshRenderers_.Add(renderer);
}

void RenderWorld::RemoveMeshRenderer(MeshRenderer& renderer) {
    meshRenderers_.Remove(renderer);
}

void RenderWorld::AddSpriteRenderer(SpriteRenderer& renderer) {
    spriteRenderers_.Add(renderer);
}

void RenderWorld::RemoveSpriteRenderer(SpriteRenderer& renderer) {
    spriteRenderers_.Remove(renderer);
}

}  // namespace engine
