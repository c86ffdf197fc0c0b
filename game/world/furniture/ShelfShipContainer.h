#pragma once

// The delivery container of a new shelf. The shelf waits inside, shrunk away and switched off; opened,
// it stands upright where the container is; placed, the container and its record go.

#include <memory>
#include <typeindex>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/assets/Prefab.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/data/models/ShelfPack.h"
#include "game/data/tables/ShelfData.h"
#include "game/world/furniture/IShipContainer.h"
#include "game/world/shelf/ICabin.h"

class ShelfShipContainer final : public engine::Component, public IShipContainer {
public:
    static constexpr float kUnpackSeconds = 0.5f;

    // The box's visible model.
    engine::Ref<engine::GameObject> containerModel;
    engine::Ref<engine::Rigidbody> rgb;
    engine::Ref<engine::Collider> col;

    // IShipContainer
    void WrapObject(engine::GameObject& object) override;
    void ReleaseObject() override;
    void OpenContainer() override;
    void CloseContainer() override;
    void OnThrow() override;
    void OnDrop() override;
    void Despawn() override;
    std::unique_ptr<FurniturePack> ToFurniturePack() const override;
    bool Opened() const override { return opened; }
    IInteractable* Content() const override;
    int JsonID() const override { return jsonID; }
    void SetJsonID(int id) override { jsonID = id; }

    // IInteractable: picked up, its physics go off.
    void OnInteract() override { EnablePhysic(false); }
    std::type_index InteractableType() const override;
    engine::Transform& GetTransform() override { return Component::GetTransform(); }

    // Off: the body is kinematic and the collider off.
    void EnablePhysic(bool enable);
    ICabin* Shelf() const { return shelf.Get(); }

    // Spawns the container and the shelf of `row` from their templates at the pose, gives the container
    // `jsonID` and wraps the shelf; nullptr, logged, when a template gives no such object.
    static ShelfShipContainer* Pack(const ShelfData& row, const engine::Prefab& containerTemplate,
                                    const engine::Prefab& shelfTemplate, const glm::vec3& position,
                                    const glm::quat& rotation, int jsonID);
    // Rebuilds a saved boxed shelf at its saved pose, from its row's templates.
    static bool Restore(const ShelfPack& pack);
    // Makes saved boxed shelves rebuild through Restore.
    static void InstallRestorer() { ShelfPack::SetRestorer(&Restore); }

private:
    void Wrap(engine::Transform& shelfTransform);

    engine::Ref<ICabin> shelf;
    engine::Ref<engine::Transform> originParent;
    int jsonID = 0;
    bool opened = false;
};
