/*
 * Switching on queues one pooled material per live renderer, and switching off walks the renderers
 * in the same order, taking materials from the front of that queue.
 */
#include "game/world/outline/AdditionalOutlineMono.h"

#include <utility>

#include "game/data/GameConst.h"
#include "game/world/outline/OutlinePool.h"

void AdditionalOutlineMono::RenderOutline(bool active) {
    for (const auto& renderer : Renderers) {
        if (!renderer) {
            continue;
        }
        if (active) {
            auto material = OutlinePool::Take();
            // Written on every take, as a reused material may still carry another outline's width.
            material->SetFloat(GameConst::OUTLINE_WIDTH_PROP, OutlineWidth);
            auto materials = renderer->SharedMaterials();
            materials.push_back(material);
            renderer->SetSharedMaterials(std::move(materials));
            cachedOutlineMaterial.push_back(std::move(material));
        } else if (!cachedOutlineMaterial.empty()) {
            auto material = std::move(cachedOutlineMaterial.front());
            cachedOutlineMaterial.pop_front();
            auto materials = renderer->SharedMaterials();
            // Matches by pointer, so the renderer's other materials stay in place.
            std::erase(materials, material);
            renderer->SetSharedMaterials(std::move(materials));
            OutlinePool::Give(std::move(material));
        }
    }
}
