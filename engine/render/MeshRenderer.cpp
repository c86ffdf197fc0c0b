#include "engine/render/MeshRenderer.h"

#include <algorithm>

#include "engine/render/RenderWorld.h"

namespace engine {

void MeshRenderer::OnEnable() {
    RenderWorld::Current().AddMeshRenderer(*this);
}

void MeshRenderer::OnDisable() {
    RenderWorld::Current().RemoveMeshRenderer(*this);
}

std::shared_ptr<Material> MeshRenderer::SharedMaterial() const {
    return materials_.empty() ? nullptr : materials_.front();
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (!material) {
        if (!materials_.empty()) {
            materials_.erase(materials_.begin());
        }
        return;
    }
    if (materials_.empty()) {
        materials_.push_back(std::move(material));
    } else {
        materials_.front() = std::move(material);
    }
}

void MeshRenderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    std::erase(materials, nullptr);
    materials_ = std::move(materials);
}

void MeshRenderer::AddMaterial(std::shared_ptr<Material> material) {
    if (material) {
        materials_.push_back(std::move(material));
    }
}

bool MeshRenderer::RemoveMaterial(const std::shared_ptr<Material>& material) {
    const auto found = std::find(materials_.begin(), materials_.end(), material);
    if (found == materials_.end()) {
        return false;
    }
    materials_.erase(found);
    return true;
}

std::shared_ptr<Material> MeshRenderer::GetMaterial() {
    if (materials_.empty()) {
        return nullptr;
    }
    if (materials_.front() != instance_) {
        instance_ = materials_.front()->Clone();
        materials_.front() = instance_;
    }
    return instance_;
}

float MeshRenderer::EffectiveFloat(const Material& material, std::string_view name, float fallback) const {
    if (auto value = block_.FindFloat(name)) {
        return *value;
    }
    return material.GetFloat(name, fallback);
}

glm::vec4 MeshRenderer::EffectiveVector(const Material& material, std::string_view name,
                                        const glm::vec4& fallback) const {
    if (auto value = block_.FindVector(name)) {
        return *value;
    }
    return material.GetVector(name, fallback);
}

std::string_view MeshRenderer::EffectiveTexture(const Material& material, std::string_view name) const {
    if (auto value = block_.FindTexture(name)) {
        return *value;
    }
    return material.FindTexture(name).value_or("");
}

}  // namespace engine
