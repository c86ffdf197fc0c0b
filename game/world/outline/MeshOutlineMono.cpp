/*
 * Switches the outline through one shader value, doing nothing without a renderer.
 */
#include "game/world/outline/MeshOutlineMono.h"

#include "game/data/GameConst.h"

void MeshOutlineMono::RenderOutline(bool active) {
    engine::MeshRenderer* target = OutlineRenderer.Get();
    if (!target) {
        return;
    }
    // Read before writing, to keep the block's other values.
    target->GetPropertyBlock(propertyBlock);
    propertyBlock.SetFloat(GameConst::OUTLINE_WIDTH_PROP, active ? outlineWidth : 0.f);
    target->SetPropertyBlock(propertyBlock);
}
