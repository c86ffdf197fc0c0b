#pragma once

// The carry action of a carton box, on the player; its object is shown only while a box is carried.
// The box flies to the holding point and opens; each tap or hand press moves its next item onto the
// shelf level under the crosshair (or a neighbouring level of that shelf when it is full), an empty
// box goes into the trash bin under the crosshair, and the box can be put down or thrown at any time.
// Every move is written into the shelf record and out of the pack record at once.

#include <cstdint>
#include <typeindex>
#include <typeinfo>

#include <glm/glm.hpp>

#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/world/carton/CartonBox.h"
#include "game/world/interact/IInteractAction.h"

class HorizontalPartition;
class IPartition;
class InteractiveInputResolver;
class RaycastShooter;

class CartonBoxInteract : public engine::Component, public IInteractAction<CartonBox> {
public:
    engine::Ref<InteractiveInputResolver> Resolver;
    engine::Ref<RaycastShooter> raycastShooter;
    engine::Ref<engine::Transform> holdingPointTransform;
    std::uint32_t shelfRaycastLayerMask = 0;
    engine::Ref<engine::Camera> cam;
    float raycastDistance = 3.f;
    float coolDownDoAction = 0.2f;
    // The prompt pattern's class; the store's builder, which sees the interface, names it.
    std::type_index uiType = typeid(void);

    // IInteractAction<CartonBox>. Precondition of Interact: the interactable is a CartonBox.
    void Interact(IInteractable& interactable) override;
    std::type_index UIType() const override { return uiType; }
    CartonBox* Model() const override { return model.Get(); }
    void SetModel(CartonBox* box) override { model = box; }

    // The hand button's and a tap's step: the next item onto the shelf, or an empty box into the bin.
    void DoAction();
    void DropBox();
    void ThrowBox();

    // The level under the crosshair when it has room, else a neighbouring level of its shelf with
    // room; nullptr when none.
    IPartition* FindPartition() const;
    HorizontalPartition* HighlightedPartition() const { return cachedHorizontalPartition.Get(); }

    void Start() override;
    void Update() override;

private:
    void CheckPutOnShelf();
    void CheckPutToTrashBin();
    void CheckSetPrice(const CartonBox& box) const;
    void Release(bool throwBox);
    void DisableHighlight();
    void UpdateHighlight();

    engine::Ref<CartonBox> model;
    engine::Ref<HorizontalPartition> cachedHorizontalPartition;
    engine::Ref<engine::Collider> cachedHorizontalPartitionCollider;
    float timer = 0.f;
};
