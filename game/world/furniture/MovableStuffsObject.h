#pragma once

// A movable prop of the store (a fridge, a plant stand): carried, it shows blue, and red while it
// overlaps anything; it is put down only clear of everything. Its place is not saved.

#include <memory>
#include <typeindex>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/world/interact/IInteractable.h"
#include "game/world/interact/IMovableObject.h"
#include "game/world/interact/ISavableObject.h"

class MovableStuffsObject final : public engine::Component,
                                  public ISavableObject,
                                  public IMovableObject,
                                  public IInteractable {
public:
    engine::Ref<engine::Collider> collider;
    engine::Ref<engine::MeshRenderer> renderer;
    std::shared_ptr<engine::Material> blueMaterial;
    std::shared_ptr<engine::Material> redMaterial;

    // ISavableObject: nothing of a prop is restored.
    int JsonID() const override { return jsonID; }
    void SetJsonID(int id) override { jsonID = id; }
    void Load(const IModel&) override {}

    // IMovableObject
    void OnPlace() override;
    bool CanPlace() const override { return !IsColliding(); }
    glm::vec2 Size() const override { return {2.f, 2.f}; }

    // IInteractable: the start of a carry.
    void OnInteract() override;
    std::type_index InteractableType() const override;
    engine::Transform& GetTransform() override { return Component::GetTransform(); }

    // Something overlaps the carried prop; every overlapping collider counts until it leaves.
    bool IsColliding() const { return !overlapping.empty(); }

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void Show(const std::shared_ptr<engine::Material>& material);

    std::shared_ptr<engine::Material> originalMaterial;
    std::vector<engine::Ref<engine::Collider>> overlapping;
    int jsonID = 0;
};
