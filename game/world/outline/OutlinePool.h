#pragma once

// The scene's pool of outline materials, copies of one template, handed out to stacked outlines.

#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "game/utility/MonoSingleton.h"

class OutlinePool : public MonoSingleton<OutlinePool> {
public:
    std::shared_ptr<engine::Material> OutlineMaterial;

    // A free instance, or a new copy of OutlineMaterial (a plain outline material without one).
    std::shared_ptr<engine::Material> GetMaterials();
    void DespawnMaterial(std::shared_ptr<engine::Material> material);

    // A material from the scene's pool, or a fresh one when the scene has none.
    static std::shared_ptr<engine::Material> Take();
    static void Give(std::shared_ptr<engine::Material> material);

private:
    std::vector<std::shared_ptr<engine::Material>> outlineMaterials;
};
