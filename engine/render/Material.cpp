#include "engine/render/Material.h"

namespace engine {

Material::Material(std::string name, ShaderKind shader) : name_(std::move(name)), shader_(shader) {}

std::shared_ptr<Material> Material::Clone() const {
    auto copy = std::make_shared<Material>(*this);
    copy->name_ = name_ + " (Instance)";
    return copy;
}

glm::vec4 Material::TextureST() const {
    return GetVector(shader_property::kMainTexST, glm::vec4(1.f, 1.f, 0.f, 0.f));
}

glm::vec2 Material::MainTextureScale() const {
    return glm::vec2(TextureST());
}

glm::vec2 Material::MainTextureOffset() const {
    const glm::vec4 st = TextureST();
    return {st.z, st.w};
}

void Material::SetMainTextureScale(const glm::vec2& scale) {
    const glm::vec4 st = TextureST();
    SetVector(shader_property::kMainTexST, {scale, st.z, st.w});
}

void Material::SetMainTextureOffset(const glm::vec2& offset) {
    const glm::vec4 st = TextureST();
    SetVector(shader_property::kMainTexST, {st.x, st.y, offset});
}

}  // namespace engine
