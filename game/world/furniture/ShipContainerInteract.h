#pragma once

// The player's action of carrying a delivery container: in the hand it can be dropped or thrown
// (both let it fall where it is), or opened to place its content, and packed again.

#include <typeindex>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/world/furniture/IShipContainer.h"
#include "game/world/interact/IInteractAction.h"

class InteractiveInputResolver;

class ShipContainerInteract final : public engine::Component, public IInteractAction<IShipContainer> {
public:
    static constexpr float kToHandSeconds = 0.5f;
    static constexpr float kTurnToHandSeconds = 0.3f;

    engine::Ref<InteractiveInputResolver> Resolver;
    engine::Ref<engine::Transform> holdingPointTransform;
    // The class of the prompt pattern (the interface's container buttons); set by the scene.
    std::type_index uiType = typeid(void);

    IShipContainer* Model() const override { return model.Get(); }
    void SetModel(IShipContainer* value) override;

    // Takes an IShipContainer into the hand; anything else is ignored.
    void Interact(IInteractable& interactable) override;
    std::type_index UIType() const override { return uiType; }

    // Each does nothing without a carried container.
    void DropBox();
    void ThrowBox();
    void OpenContainer();
    void CloseContainer();
    // The content is placed: the container goes.
    void Release();

private:
    void LetGo(bool thrown);

    engine::Ref<IShipContainer> model;
};
