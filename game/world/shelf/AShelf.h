#pragma once

// A shelf in the store: levels of goods slots for customers and the stocking road, standing points
// for customers, a saved record, and furniture the player carries: while carried its solid colliders
// are off, it shows blue where it may be put down and red where it overlaps something, and every
// shelf of its class shows its floor strip. T is the goods class its levels hold.

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/data/tables/ShelfData.h"
#include "game/world/clock/ListenerList.h"
#include "game/world/interact/IInteractable.h"
#include "game/world/interact/IMovableObject.h"
#include "game/world/interact/ISavableObject.h"
#include "game/world/outline/AdditionalOutlineMono.h"
#include "game/world/shelf/CustomerPosition.h"
#include "game/world/shelf/ICabin.h"
#include "game/world/shelf/IContainer.h"
#include "game/world/shelf/IPartition.h"
#include "game/world/shelf/StripZone.h"

template <class T>
class AShelf : public engine::Component,
               public ICabin,
               public IContainer,
               public ISavableObject,
               public IMovableObject,
               public IInteractable {
public:
    // Layer 6, the floor a restored shelf is dropped onto.
    static constexpr std::uint32_t kFloorMask = 64;
    static constexpr float kFloorRayLength = 5.f;

    std::vector<engine::Ref<CustomerPosition>> CustomerPositions;
    engine::Ref<CustomerPosition> WaitingPosition;
    // The solid colliders, off while carried.
    std::vector<engine::Ref<engine::Collider>> colliders;
    // The body whose material shows the placement state.
    engine::Ref<engine::MeshRenderer> renderer;
    std::shared_ptr<engine::Material> blueMaterial;
    std::shared_ptr<engine::Material> redMaterial;
    engine::Ref<StripZone> stripZone;
    engine::Ref<AdditionalOutlineMono> OutlineRender;
    std::vector<engine::Ref<IPartition>> Partition;
    std::vector<engine::Ref<engine::NavMeshObstacle>> Obstacles;

    // Every shelf of this class shows its strip while one is carried, and hides it once placed.
    static inline ListenerList<> OnMoveShelf;
    static inline ListenerList<> OnPlaceShelf;

    // ICabin
    const std::vector<engine::Ref<CustomerPosition>>& GetCustomerPosition() const override {
        return CustomerPositions;
    }
    CustomerPosition* GetWaitingPosition() const override { return WaitingPosition.Get(); }
    const std::vector<engine::Ref<IPartition>>& GetPartitions() const override { return Partition; }
    bool AvailableGoods() const override;
    bool TryGetCustomerPosition(CustomerPosition*& position) const override;
    engine::Transform& GetTransform() override { return Component::GetTransform(); }
    const ::ShelfData& GetShelfData() const override { return shelfData; }
    void SetShelfData(const ::ShelfData& row) override { shelfData = row; }

    // IContainer: the number of levels.
    int Count() const override { return static_cast<int>(Partition.size()); }

    // ISavableObject
    int JsonID() const override { return jsonID; }
    void SetJsonID(int id) override { jsonID = id; }
    // Takes a ShelfModel's pose, drops onto the floor and refills the levels from the saved ids, when
    // the level counts agree; other models are ignored.
    void Load(const IModel& model) override;

    // IMovableObject
    void OnPlace() override;
    bool CanPlace() const override { return !IsColliding(); }
    glm::vec2 Size() const override { return shelfData.GridSize; }

    // IInteractable: the start of a carry.
    void OnInteract() override;
    std::type_index InteractableType() const override;

    void ActiveStrip();
    void DisableStrip();
    void SetBlueMaterial();
    void SetRedMaterial();
    // A wall hidden by an expansion stops counting as an overlap.
    void OnDisableWall(engine::GameObject& wall);
    bool IsColliding() const { return !TriggerColliders.empty(); }
    bool IsCarried() const { return carried; }
    const std::vector<engine::Ref<engine::Collider>>& Overlapping() const { return TriggerColliders; }
    // Writes the names of the overlapping colliders to the developer log.
    void log() const;

    virtual std::type_index GoodsType() const = 0;

    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void ShowLevels(bool show);
    void ResetCustomerPositions();
    void Subscribe();
    void Unsubscribe();

    bool carried = false;
    bool subscribed = false;
    std::shared_ptr<engine::Material> originalMaterial;
    std::vector<engine::Ref<engine::Collider>> TriggerColliders;
    ::ShelfData shelfData{};
    int jsonID = 0;
};
