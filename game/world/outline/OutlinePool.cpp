/*
 * Reuses the material returned longest ago and makes a new one only when none is free; the static
 * calls reach the scene's instance and cope without one.
 */
#include "game/world/outline/OutlinePool.h"

#include <utility>

std::shared_ptr<engine::Material> OutlinePool::GetMaterials() {
    if (!outlineMaterials.empty()) {
        auto material = std::move(outlineMaterials.front());
        outlineMaterials.erase(outlineMaterials.begin());
        return material;
    }
    return OutlineMaterial ? OutlineMaterial->Clone()
                           : engine::Material::Create("Outline", engine::ShaderKind::Outline);
}

void OutlinePool::DespawnMaterial(std::shared_ptr<engine::Material> material) {
    // Nulls are dropped here, so a reused material is never null.
    if (material) {
        outlineMaterials.push_back(std::move(material));
    }
}

std::shared_ptr<engine::Material> OutlinePool::Take() {
    if (OutlinePool* pool = Instance()) {
        return pool->GetMaterials();
    }
    return engine::Material::Create("Outline", engine::ShaderKind::Outline);
}

void OutlinePool::Give(std::shared_ptr<engine::Material> material) {
    // Without a pool the pointer is let go, and the material dies with its last owner.
    if (OutlinePool* pool = Instance()) {
        pool->DespawnMaterial(std::move(material));
    }
}
