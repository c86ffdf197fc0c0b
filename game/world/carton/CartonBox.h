#pragma once

// A carton box of goods: delivered closed and full, carried open on the player's holding point,
// emptied onto shelves one item at a time, put down or thrown (then saved where it lies) and at last
// thrown into the trash bin. A pooled world object restored from its pack record.

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/world/carton/IBlindBoxCarton.h"
#include "game/world/carton/IGoodsCarton.h"
#include "game/world/interact/IInteractable.h"
#include "game/world/interact/ISavableObject.h"
#include "game/world/shelf/PartitionSlot.h"

class IEnvironmentDecoration;
class IGoods;
struct ItemData;

class CartonBox : public engine::Component,
                  public ISavableObject,
                  public IInteractable,
                  public IBlindBoxCarton,
                  public IGoodsCarton {
public:
    static constexpr const char* OpenTrigger = "Open";
    static constexpr const char* CloseTrigger = "Close";
    static constexpr const char* OpenSound = "carton_box_open";
    static constexpr const char* CloseSound = "carton_box_close";
    static constexpr const char* HoldingPointName = "HoldingPoint";
    // Layer of a resting box, and of one just dropped or thrown, for this long.
    static constexpr const char* InteractableLayer = "Interactable";
    static constexpr const char* ThrowLayer = "InteractableThrow";
    static constexpr float ThrowLayerSeconds = 1.5f;
    static constexpr float ThrowImpulse = 5.f;
    // Local heights of the slots: closed, and open (the far half, then the near half).
    static constexpr float ClosedSlotHeight = 0.05f;
    static constexpr float OpenFarSlotHeight = 0.3f;
    static constexpr float OpenNearSlotHeight = 0.25f;

    engine::Ref<engine::Animator> animator;
    std::string defaultState = "DefaultState";
    engine::Ref<engine::Transform> PickUpTransform;
    engine::Ref<engine::Rigidbody> Rigidbody;
    engine::Ref<engine::BoxCollider> Collider;
    // Index 0 first; the far row of the box comes first.
    std::vector<engine::Ref<PartitionSlot>> allGoodsSlot;

    // ISavableObject: the id of the box's pack record; -1 once the box has none.
    int JsonID() const override { return jsonID; }
    void SetJsonID(int id) override { jsonID = id; }
    // A NormalPackModel fills the slots from index 0 with its ids; a BlindBoxPackModel fills every slot
    // with its entry (revealed product or blind box) and leaves emptied slots empty; other models
    // spawn nothing.
    void Load(const IModel& model) override;
    // IInteractable: the carry has started.
    void OnInteract() override;
    std::type_index InteractableType() const override;
    engine::Transform& GetTransform() override { return Component::GetTransform(); }
    // IBlindBoxCarton
    bool TryGetAllBlindBoxes(std::vector<IBlindBox*>& boxes) override;

    // IGoodsCarton: a new closed box with the goods model of `item` in every slot; physics on.
    void SpawnGood(const engine::Prefab& goodsTemplate, const ::ItemData& item) override;
    void OnOpen();
    void OnClose();
    void OnDrop();
    // As OnDrop, first pushed forward and up from the camera's heading.
    void OnThrow();
    // Flies into the bin, which shakes; then the box goes back to the pool.
    void OnTrash(IEnvironmentDecoration& trashBin);

    // The first occupied slot from index 0; false, nullptr and -1 when the box is empty.
    bool GetAvailableGood(IGoods*& goods, int& indexOfSlot) const;
    // Notes the slot's item id in ProductIDs and empties the slot; other indexes do nothing.
    void ReleaseSlot(int indexOfSlot);
    bool IsEmptyAll() const;
    bool IsOnHand() const;
    bool Opened() const { return opened; }
    // Item ids taken out since the box was filled or loaded, in order.
    const std::vector<int>& ProductIDs() const { return cachedProductIDs; }

    void Awake() override;
    void Update() override;

private:
    void ResetForUse();
    // Off the hand: the thrown layer for a while, full size, physics on.
    void Loosen();
    void StartThrowLayer();
    void SetColliderLayer(const char* layerName);
    void SaveRestingPose();

    std::vector<int> cachedProductIDs;
    int jsonID = -1;
    bool opened = false;
    float throwLayerLeft = 0.f;
    // After a drop or throw: frames the box has been still; the pose is saved once it rests.
    bool watchRest = false;
    int stillFrames = 0;
};
