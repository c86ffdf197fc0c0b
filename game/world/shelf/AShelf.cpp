/*
 * Runs a shelf through its cycle of restore, carry and placement, and answers customers in
 * between. OnInteract and OnPlace open and close a carry, and broadcast through static lists to
 * which each shelf subscribes in Start, so one carried shelf switches the strips of all of them.
 * During a carry the trigger callbacks keep the list of overlapping colliders, and that list
 * decides the colour, whether the shelf may be placed, and whether customers get goods or a
 * standing point. Load rebuilds pose and goods from a saved model.
 */
#include "game/world/shelf/AShelf.h"

#include <algorithm>
#include <cstddef>
#include <optional>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "game/data/SaveDataService.h"
#include "game/data/models/ShelfModel.h"
#include "game/data/tables/Database.h"
#include "game/data/tables/Item.h"
#include "game/framework/services/Service.h"
#include "game/world/furniture/MovableStuffsInteract.h"
#include "game/world/goods/Goods.h"
#include "game/world/goods/SpawnerUtility.h"
#include "game/world/shelf/PartitionSlot.h"
#include "game/world/spawner/ShopHouseManager.h"

namespace {

// A stored all-zero rotation (an unset one) stands for no rotation.
glm::quat Rotation(const glm::quat& stored) {
    // Stored values are brought back to unit length, for example (2, 0, 0, 0) has length 2 and
    // becomes (1, 0, 0, 0). The small threshold keeps the division away from zero.
    const float length = glm::length(stored);
    return length < 1e-6f ? glm::quat(1.f, 0.f, 0.f, 0.f) : stored / length;
}

}  // namespace

template <class T>
bool AShelf<T>::AvailableGoods() const {
    if (IsColliding()) {
        return false;
    }
    return std::any_of(Partition.begin(), Partition.end(),
                       [](const auto& level) { return level && level->AvailableGoods(); });
}

template <class T>
bool AShelf<T>::TryGetCustomerPosition(CustomerPosition*& position) const {
    position = nullptr;
    if (IsColliding()) {
        return false;
    }
    // List order is the preference order. Until the caller sets IsOccupied on the point it
    // received, the next call hands out the same one.
    for (const auto& point : CustomerPositions) {
        if (point && !point->IsOccupied) {
            position = point.Get();
            return true;
        }
    }
    return false;
}

template <class T>
void AShelf<T>::Load(const IModel& model) {
    const auto* saved = dynamic_cast<const ShelfModel*>(&model);
    if (!saved) {
        return;
    }
    engine::Transform& transform = GetTransform();
    transform.SetPositionAndRotation(saved->Position, Rotation(saved->Rotation));
    // The ray starts at the saved position and looks only downwards, and just the height is taken
    // from the hit: saved at y 0.3 over a floor at 0, the shelf ends at 0 with x and z unchanged.
    // Without a hit it keeps the saved height.
    if (const auto floor =
            engine::Physics::Raycast(saved->Position, {0.f, -1.f, 0.f}, kFloorRayLength, kFloorMask)) {
        glm::vec3 position = transform.Position();
        position.y = floor->point.y;
        transform.SetPosition(position);
    }
    // The pose is already applied here, so a mismatch in level counts still puts the shelf in its
    // place but spawns no goods.
    if (Partition.size() != saved->PartitionModels.size()) {
        return;
    }
    const Item* items = Database::Get<Item>();
    for (std::size_t level = 0; level < Partition.size(); ++level) {
        if (!Partition[level]) {
            continue;
        }
        const auto& slots = Partition[level]->Slots();
        const auto& ids = saved->PartitionModels[level].GoodsID;
        // The shorter list sets the limit: 6 slots with 4 ids fill slots 0 to 3, and 4 slots with
        // 6 ids ignore the last two.
        const std::size_t filled = std::min(slots.size(), ids.size());
        for (std::size_t index = 0; index < filled; ++index) {
            PartitionSlot* slot = slots[index].Get();
            const ItemData* row = items ? items->GetRowByID(ids[index]) : nullptr;
            // Each id belongs to the slot of the same index, so an id without a table row leaves a
            // gap there instead of shifting later goods forward.
            engine::Transform* spawned =
                slot && row ? SpawnerUtility::SpawnGoods(row->ID, &slot->SlotPlacement()) : nullptr;
            IGoods* goods = spawned ? spawned->GetGameObject().GetComponent<IGoods>() : nullptr;
            if (!goods) {
                continue;
            }
            goods->SetItemData(*row);
            slot->SetHoldingGood(*goods);
        }
    }
    ResetCustomerPositions();
}

template <class T>
void AShelf<T>::OnInteract() {
    // A carving obstacle cuts a hole in the navigation mesh, which must not follow the shelf
    // around while it is carried.
    for (const auto& obstacle : Obstacles) {
        if (obstacle) {
            obstacle->SetCarving(false);
        }
    }
    for (const auto& collider : colliders) {
        if (collider) {
            collider->SetEnabled(false);
        }
    }
    OnMoveShelf();
    SetBlueMaterial();
    // From here on the trigger callbacks record contacts; while this is false they return at once.
    carried = true;
    if (OutlineRender) {
        OutlineRender->SetIgnoreRaycast(true);
    }
    ShowLevels(false);
}

template <class T>
void AShelf<T>::OnPlace() {
    // Clearing this first makes later trigger exits go unrecorded, so the overlap list stays as it
    // is now. CanPlace is not tested here: the caller must do so before placing.
    carried = false;
    OnPlaceShelf();
    for (const auto& collider : colliders) {
        if (collider) {
            collider->SetEnabled(true);
        }
    }
    if (renderer && originalMaterial) {
        renderer->SetSharedMaterial(originalMaterial);
    }
    if (OutlineRender) {
        OutlineRender->SetIgnoreRaycast(false);
    }
    // Standing points cache their world position, so they have to be read again after the shelf
    // has moved.
    ResetCustomerPositions();
    ShowLevels(true);
    for (const auto& obstacle : Obstacles) {
        if (obstacle) {
            obstacle->SetCarving(true);
        }
    }
    // Saving comes last, so a missing record costs only the save: the shelf already stands solid
    // and visible in the scene.
    SaveDataService* saves = Vantor::Dravo::Runtime::Service::Get<SaveDataService>();
    if (!saves || !saves->ShelfSaveData) {
        engine::Log::Error("No shelf record to save the placed shelf in");
        return;
    }
    const engine::Transform& transform = GetTransform();
    saves->ShelfSaveData->SaveShelfData(jsonID, shelfData.ID, Count(), transform.Position(),
                                        transform.Rotation());
}

template <class T>
std::type_index AShelf<T>::InteractableType() const {
    return typeid(MovableStuffsInteract);
}

template <class T>
void AShelf<T>::ActiveStrip() {
    if (stripZone) {
        stripZone->Active(true);
    }
}

template <class T>
void AShelf<T>::DisableStrip() {
    if (stripZone) {
        stripZone->Active(false);
    }
}

template <class T>
void AShelf<T>::SetBlueMaterial() {
    // The renderer is pointed at another material instead of having its own recoloured, so objects
    // sharing the original keep their look.
    if (renderer && blueMaterial) {
        renderer->SetSharedMaterial(blueMaterial);
    }
    if (stripZone) {
        stripZone->SetGreen();
    }
}

template <class T>
void AShelf<T>::SetRedMaterial() {
    if (renderer && redMaterial) {
        renderer->SetSharedMaterial(redMaterial);
    }
    if (stripZone) {
        stripZone->SetRed();
    }
}

template <class T>
void AShelf<T>::OnDisableWall(engine::GameObject& wall) {
    // The collider may sit on a child of the wall, so its parents are searched up to the root.
    // References to destroyed colliders are dropped in the same pass and count as removed.
    const auto removed = std::erase_if(TriggerColliders, [&wall](const auto& collider) {
        if (!collider) {
            return true;
        }
        for (const engine::Transform* node = &collider->GetTransform(); node; node = node->Parent()) {
            if (&node->GetGameObject() == &wall) {
                return true;
            }
        }
        return false;
    });
    // The colour is updated here without waiting for a trigger exit. With two contacts, both under
    // the wall, the list empties and the shelf turns blue; if one belongs to something else it
    // stays red.
    if (removed > 0 && carried && !IsColliding()) {
        SetBlueMaterial();
    }
}

template <class T>
void AShelf<T>::log() const {
    std::string names;
    for (const auto& collider : TriggerColliders) {
        if (collider) {
            names += collider->GetGameObject().Name() + " ";
        }
    }
    engine::Log::Info(names);
}

template <class T>
void AShelf<T>::Start() {
    // Read before any carry swaps the material, since OnPlace puts this one back.
    if (renderer) {
        originalMaterial = renderer->SharedMaterial();
    }
    Subscribe();
}

template <class T>
void AShelf<T>::OnDisable() {
    // The broadcast below reaches every subscribed shelf, so strips lit for a carry go out when
    // the carried shelf is disabled.
    TriggerColliders.clear();
    OnPlaceShelf();
}

template <class T>
void AShelf<T>::OnDestroy() {
    Unsubscribe();
}

template <class T>
void AShelf<T>::OnTriggerEnter(engine::Collider& other) {
    if (!carried) {
        return;
    }
    if (std::find(TriggerColliders.begin(), TriggerColliders.end(), &other) == TriggerColliders.end()) {
        TriggerColliders.emplace_back(&other);
    }
    SetRedMaterial();
}

template <class T>
void AShelf<T>::OnTriggerExit(engine::Collider& other) {
    if (!carried) {
        return;
    }
    // Dead references go too, so a collider destroyed during the overlap cannot keep the shelf red
    // after this.
    std::erase_if(TriggerColliders,
                  [&other](const auto& collider) { return !collider || collider == &other; });
    if (IsColliding()) {
        SetRedMaterial();
    } else {
        SetBlueMaterial();
    }
}

template <class T>
void AShelf<T>::ShowLevels(bool show) {
    for (const auto& level : Partition) {
        if (level) {
            level->GetTransform().GetGameObject().SetActive(show);
        }
    }
}

template <class T>
void AShelf<T>::ResetCustomerPositions() {
    for (const auto& point : CustomerPositions) {
        if (point) {
            point->ResetPosition();
        }
    }
    if (WaitingPosition) {
        WaitingPosition->ResetPosition();
    }
}

template <class T>
void AShelf<T>::Subscribe() {
    if (subscribed) {
        return;
    }
    subscribed = true;
    // The listeners hold a checked reference instead of a bare this, so a call that reaches a
    // destroyed shelf does nothing.
    const engine::Ref<AShelf> self(this);
    OnMoveShelf.Add(this, [self] {
        if (self) {
            self->ActiveStrip();
        }
    });
    OnPlaceShelf.Add(this, [self] {
        if (self) {
            self->DisableStrip();
        }
    });
    ShopHouseManager::OnDisableWallBlock.Add(this, [self](engine::GameObject& wall) {
        if (self) {
            self->OnDisableWall(wall);
        }
    });
}

// The lists are static and outlive a shelf, so its entries are removed under the same key, this,
// that added them. Clearing the flag allows a later Subscribe.
template <class T>
void AShelf<T>::Unsubscribe() {
    if (subscribed) {
        OnMoveShelf.Remove(this);
        OnPlaceShelf.Remove(this);
        ShopHouseManager::OnDisableWallBlock.Remove(this);
        subscribed = false;
    }
}

// The member bodies are visible only in this source file, so a shelf of another goods class needs
// its own instantiation here.
template class AShelf<Goods>;
