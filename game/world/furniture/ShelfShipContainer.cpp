/*
 * Carries a shelf inside a pooled box. Pack spawns both and wraps the shelf, and Restore reaches
 * Pack from a saved record. Opening moves the shelf out to its remembered parent and grows it,
 * while closing reverses that, so the two can alternate. ReleaseObject ends the cycle: it removes
 * the record, lets the shelf go and returns the box to the pool. The box stays the shelf's owner
 * on record until then, even while open.
 */
#include "game/world/furniture/ShelfShipContainer.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/TweenManager.h"
#include "game/data/tables/Database.h"
#include "game/data/tables/Shelf.h"
#include "game/utility/PoolUtility.h"
#include "game/utility/assets/CatalogAssetsStaticLoader.h"
#include "game/world/furniture/ContainerRecord.h"
#include "game/world/furniture/ShipContainerInteract.h"
#include "game/world/shelf/NormalShelf.h"

namespace {

engine::Transform* ShelfTransform(ICabin* cabin) {
    return cabin ? &cabin->GetTransform() : nullptr;
}

}  // namespace

void ShelfShipContainer::WrapObject(engine::GameObject& object) {
    auto* cabin = object.GetComponent<ICabin>();
    if (!cabin) {
        return;
    }
    // The Ref is built from the engine object behind the ICabin interface, found by a cast across
    // the class hierarchy.
    shelf = engine::Ref<ICabin>::Of(dynamic_cast<engine::Object*>(cabin), cabin);
    engine::Transform& transform = object.GetTransform();
    engine::Transform* parent = transform.Parent();
    // Kept because wrapping makes the box the parent; OpenContainer and ReleaseObject need the old
    // one. A shelf at the scene's root leaves this empty, which later puts it back at the root.
    originParent = parent ? engine::Ref<engine::Transform>::Of(&parent->GetGameObject(), parent)
                          : engine::Ref<engine::Transform>();
    Wrap(transform);
}

// The shelf becomes a child at the box's origin and so travels with it without any code of its
// own. Zero scale is also the starting size for the growth in OpenContainer.
void ShelfShipContainer::Wrap(engine::Transform& shelfTransform) {
    shelfTransform.SetParent(&GetTransform(), false);
    shelfTransform.SetLocalPosition(glm::vec3(0.f));
    shelfTransform.SetLocalScale(glm::vec3(0.f));
    shelfTransform.GetGameObject().SetActive(false);
}

void ShelfShipContainer::OpenContainer() {
    engine::Transform* shelfTransform = ShelfTransform(shelf.Get());
    if (!shelfTransform) {
        engine::Log::Error("Container can't be opened");
        return;
    }
    opened = true;
    if (containerModel) {
        containerModel->SetActive(false);
    }
    // Kept at its local (zero) scale while it moves out, so no world scale is ever divided by zero.
    const glm::vec3 at = GetTransform().Position();
    shelfTransform->SetParent(originParent.Get(), false);
    // The box may lie tilted after a fall, so only its position is taken over and the rotation is
    // reset to none.
    shelfTransform->SetPositionAndRotation(at, glm::quat(1.f, 0.f, 0.f, 0.f));
    shelfTransform->GetGameObject().SetActive(true);
    // Grows from the zero scale set by Wrap to full size. The shelf is no longer a child of the
    // box here, so moving one does not move the other.
    engine::Engine::Current().Tweens().Scale(*shelfTransform, 1.f, kUnpackSeconds);
}

void ShelfShipContainer::CloseContainer() {
    engine::Transform* shelfTransform = ShelfTransform(shelf.Get());
    if (!shelfTransform) {
        engine::Log::Error("Container can't be closed");
        return;
    }
    opened = false;
    if (containerModel) {
        containerModel->SetActive(true);
    }
    // An unpacking tween still running would go on growing the shelf inside the closed box, so it
    // is stopped before Wrap sets the scale to zero.
    engine::Engine::Current().Tweens().Kill(shelfTransform);
    Wrap(*shelfTransform);
}

void ShelfShipContainer::ReleaseObject() {
    // Goes by id and comes before the shelf check, so the record of an empty box is removed as
    // well.
    ContainerRecord::Remove(jsonID);
    if (engine::Transform* shelfTransform = ShelfTransform(shelf.Get())) {
        // Keeps the world pose, so the shelf stays where it was placed, unlike in OpenContainer,
        // which sets a new pose.
        shelfTransform->SetParent(originParent.Get(), true);
    }
    // Let go before the box returns to the pool, or its next user would still hold this shelf.
    shelf.Reset();
    Despawn();
}

// Undoes what a carry and an opening changed, since the pool may hand the same box out again:
// physics on, closed, model visible. The id is left as it is, because Pack sets a new one.
void ShelfShipContainer::Despawn() {
    EnablePhysic(true);
    opened = false;
    if (containerModel) {
        containerModel->SetActive(true);
    }
    PoolUtility::DeSpawnObject(&GetTransform());
}

void ShelfShipContainer::OnDrop() {
    // The tweens that bring the box to the hand may still run and would go on pulling it after it
    // is dropped.
    engine::Engine::Current().Tweens().Kill(&GetTransform());
    EnablePhysic(true);
    // Records the pose at the moment of letting go; where the box comes to rest afterwards is not
    // written here.
    ContainerRecord::SavePose(*this);
}

void ShelfShipContainer::OnThrow() {
    OnDrop();
}

void ShelfShipContainer::EnablePhysic(bool enable) {
    if (rgb) {
        rgb->SetIsKinematic(!enable);
    }
    if (col) {
        col->SetEnabled(enable);
    }
}

std::unique_ptr<FurniturePack> ShelfShipContainer::ToFurniturePack() const {
    auto pack = std::make_unique<ShelfPack>();
    const ICabin* cabin = shelf.Get();
    // An empty box is recorded with shelf ID 0.
    pack->ID = cabin ? cabin->GetShelfData().ID : 0;
    pack->SetJsonID(jsonID);
    // Named through Component because this class's own GetTransform is not const and hides the
    // base's overloads inside this const method.
    const engine::Transform& transform = Component::GetTransform();
    pack->Position = transform.Position();
    pack->Rotation = transform.Rotation();
    return pack;
}

IInteractable* ShelfShipContainer::Content() const {
    // Gives nullptr for an empty box and also for a shelf that is not an IInteractable.
    return dynamic_cast<IInteractable*>(shelf.Get());
}

std::type_index ShelfShipContainer::InteractableType() const {
    return typeid(ShipContainerInteract);
}

ShelfShipContainer* ShelfShipContainer::Pack(const ShelfData& row, const engine::Prefab& containerTemplate,
                                             const engine::Prefab& shelfTemplate, const glm::vec3& position,
                                             const glm::quat& rotation, int jsonID) {
    auto* container = PoolUtility::SpawnObject<ShelfShipContainer>(containerTemplate, position, rotation);
    if (!container) {
        engine::Log::Error("The container " + row.ContainerPath + " of shelf " + std::to_string(row.ID) +
                           " is no shelf container");
        return nullptr;
    }
    // Set at once because a box from the pool may still carry the id of its last use.
    container->SetJsonID(jsonID);
    auto* shelf = PoolUtility::SpawnObject<NormalShelf>(shelfTemplate, position, rotation);
    if (!shelf) {
        engine::Log::Error("The model " + row.VisualPath + " of shelf " + std::to_string(row.ID) +
                           " is no shelf");
        // Gives the box just spawned back to the pool, so a failed call leaves no empty box
        // standing in the store.
        container->Despawn();
        return nullptr;
    }
    shelf->SetShelfData(row);
    container->WrapObject(shelf->GetGameObject());
    return container;
}

bool ShelfShipContainer::Restore(const ShelfPack& pack) {
    const ::Shelf* shelves = Database::Get<::Shelf>();
    // A saved ID without a row, like a template that does not load below, gives false before
    // anything is spawned.
    const ShelfData* row = shelves ? shelves->GetRowByID(pack.ID) : nullptr;
    if (!row) {
        return false;
    }
    const auto containerTemplate = CatalogAssetsStaticLoader::LoadAsset<engine::Prefab>(row->ContainerPath);
    const auto shelfTemplate = CatalogAssetsStaticLoader::LoadAsset<engine::Prefab>(row->VisualPath);
    if (!containerTemplate || !shelfTemplate) {
        return false;
    }
    // A stored all-zero rotation (an unset one) stands for no rotation.
    const float length = glm::length(pack.Rotation);
    // Dividing by the length makes it a unit rotation: a stored w of 2 with the rest zero has
    // length 2 and becomes w of 1. The threshold keeps the division away from zero.
    const glm::quat rotation = length < 1e-6f ? glm::quat(1.f, 0.f, 0.f, 0.f) : pack.Rotation / length;
    return Pack(*row, *containerTemplate, *shelfTemplate, pack.Position, rotation, pack.JsonID()) != nullptr;
}
