#include "game/utility/TextureByOffset.h"

void TextureByOffset::SetTilingAndOffset(const glm::vec2& tiling, const glm::vec2& offset) {
    if (!rend) {
        return;
    }
    rend->GetPropertyBlock(propBlock);
    propBlock.SetVector(engine::shader_property::kMainTexST, glm::vec4(tiling, offset));
    rend->SetPropertyBlock(propBlock);
}
