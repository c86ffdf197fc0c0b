#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Mesh.h"
#include "engine/render/Meshes.h"

namespace engine {

// A solid box of a mesh, in the renderer's local space.
struct OccluderBox {
    glm::vec3 center{0.f};
    glm::vec3 size{0.f};
};

// Draws a mesh with the object's transform, once per material in its list (extra materials
// draw the same mesh again: how outline materials are stacked on). Values in the property
// block override the materials' for this renderer only. Registers with the render world while
// enabled; the state is all here, so headless runs keep it without drawing.
class MeshRenderer : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    const std::shared_ptr<const Mesh>& GetMesh() const { return mesh_; }
    void SetMesh(std::shared_ptr<const Mesh> mesh) { mesh_ = std::move(mesh); }
    void SetMesh(PrimitiveType primitive) { mesh_ = Meshes::Primitive(primitive); }

    // A simpler stand-in for the mesh, drawn in its place where the camera is farther than
    // `distance` from the mesh's centre: small detailed models cost software GL their every vertex
    // even where they cover a few pixels. None (the default) always draws the mesh.
    void SetFarMesh(std::shared_ptr<const Mesh> mesh, float distance) {
        farMesh_ = std::move(mesh);
        farDistance_ = distance;
    }
    const std::shared_ptr<const Mesh>& FarMesh() const { return farMesh_; }
    float FarDistance() const { return farDistance_; }

    // Declares a box the mesh fills solid (a panel, a wall): what is wholly behind it, as the camera
    // sees it, need not be drawn.
    void AddOccluder(const OccluderBox& box) { occluders_.push_back(box); }
    const std::vector<OccluderBox>& Occluders() const { return occluders_; }

    // The first material, or nullptr.
    std::shared_ptr<Material> SharedMaterial() const;
    // Replaces the first material (or makes it the only one when the list is empty).
    void SetSharedMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return materials_; }
    // Assigns a whole new list; null entries are dropped.
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    void AddMaterial(std::shared_ptr<Material> material);
    // Removes the first occurrence; false when absent.
    bool RemoveMaterial(const std::shared_ptr<Material>& material);
    // This renderer's own copy of the first material, made on first use and put in its place,
    // so changing it leaves other renderers alone. nullptr when there is no material.
    std::shared_ptr<Material> GetMaterial();

    const MaterialPropertyBlock& PropertyBlock() const { return block_; }
    void GetPropertyBlock(MaterialPropertyBlock& out) const { out = block_; }
    void SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
    void ClearPropertyBlock() { block_.Clear(); }
    bool HasPropertyBlock() const { return !block_.IsEmpty(); }

    // The value a material shows on this renderer: the block's when it has the name, else the
    // material's, else `fallback`.
    float EffectiveFloat(const Material& material, std::string_view name, float fallback = 0.f) const;
    glm::vec4 EffectiveVector(const Material& material, std::string_view name,
                              const glm::vec4& fallback) const;
    std::string_view EffectiveTexture(const Material& material, std::string_view name) const;

private:
    template <class>
    friend class RenderList;

    std::shared_ptr<const Mesh> mesh_;
    std::shared_ptr<const Mesh> farMesh_;
    float farDistance_ = 0.f;
    std::vector<OccluderBox> occluders_;
    std::vector<std::shared_ptr<Material>> materials_;
    std::shared_ptr<Material> instance_;
    MaterialPropertyBlock block_;
    std::size_t renderSlot_ = 0;
};

}  // namespace engine
