/*
 * Switches the outline by changing a single shader value on the renderer.
 */
#include "game/world/outline/MeshOutline.h"

#include "game/data/GameConst.h"

void MeshOutline::RenderOutline(bool active) {
    engine::MeshRenderer* target = renderer.Get();
    if (!target) {
        return;
    }
    // Read first, so other values in the block survive.
    target->GetPropertyBlock(propertyBlock);
    propertyBlock.SetFloat(GameConst::OUTLINE_WIDTH_PROP, active ? GameConst::OUTLINE_WIDTH : 0.f);
    target->SetPropertyBlock(propertyBlock);
}
