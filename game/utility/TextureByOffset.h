#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"

// Changes the texture tiling and offset of one renderer alone, through its property block; the
// shared material stays as it is.
class TextureByOffset : public engine::Component {
public:
    engine::Ref<engine::MeshRenderer> rend;
    engine::MaterialPropertyBlock propBlock;

    void SetTilingAndOffset(const glm::vec2& tiling, const glm::vec2& offset);
};
