#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/MaterialPropertyBlock.h"

namespace engine {

enum class ShaderKind {
    Lit,      // ambient plus directional lights, a little specular
    Unlit,    // colour times texture
    Outline,  // only the silhouette pass ("_OutlineWidth", "_OutlineColor")
};

// How a surface looks: a shader kind and its named values (see shader_property). Materials are
// shared between renderers through shared_ptr; copy one (Clone) to change it for one renderer.
// A lit or unlit material with a positive "_OutlineWidth" also gets the silhouette pass, and a
// colour whose alpha is below 1 is drawn blended after the opaque ones.
class Material : private MaterialPropertyBlock {
public:
    explicit Material(std::string name = "Material", ShaderKind shader = ShaderKind::Lit);

    static std::shared_ptr<Material> Create(std::string name = "Material",
                                            ShaderKind shader = ShaderKind::Lit) {
        return std::make_shared<Material>(std::move(name), shader);
    }
    // A new material with the same shader and values, named "<name> (Instance)".
    std::shared_ptr<Material> Clone() const;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    ShaderKind Shader() const { return shader_; }
    void SetShader(ShaderKind shader) { shader_ = shader; }

    // "_Color", white unless set.
    glm::vec4 Color() const { return GetColor(shader_property::kColor); }
    void SetColor(const glm::vec4& colour) {
        MaterialPropertyBlock::SetColor(shader_property::kColor, colour);
    }
    // "_MainTex"; empty for none.
    std::string MainTexture() const { return GetTexture(shader_property::kMainTex); }
    void SetMainTexture(std::string_view key) { SetTexture(shader_property::kMainTex, key); }
    // "_MainTex_ST": xy tiling (1, 1 unless set), zw offset.
    glm::vec2 MainTextureScale() const;
    glm::vec2 MainTextureOffset() const;
    void SetMainTextureScale(const glm::vec2& scale);
    void SetMainTextureOffset(const glm::vec2& offset);

    using MaterialPropertyBlock::FindFloat;
    using MaterialPropertyBlock::FindTexture;
    using MaterialPropertyBlock::FindVector;
    using MaterialPropertyBlock::GetColor;
    using MaterialPropertyBlock::GetFloat;
    using MaterialPropertyBlock::GetTexture;
    using MaterialPropertyBlock::GetVector;
    using MaterialPropertyBlock::HasProperty;
    using MaterialPropertyBlock::SetColor;
    using MaterialPropertyBlock::SetFloat;
    using MaterialPropertyBlock::SetTexture;
    using MaterialPropertyBlock::SetVector;

    const MaterialPropertyBlock& Properties() const { return *this; }

private:
    glm::vec4 TextureST() const;

    std::string name_;
    ShaderKind shader_;
};

}  // namespace engine
