#pragma once

// The player's use of the store banner: it uses the banner and ends at once.

#include <typeindex>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/world/banner/StoreStateBanner.h"
#include "game/world/interact/IInteractAction.h"

class InteractiveInputResolver;

class StoreStateBannerInteract : public engine::Component, public IInteractAction<StoreStateBanner> {
public:
    engine::Ref<InteractiveInputResolver> Resolver;
    // The prompt pattern's class; the store's builder, which sees the interface, names it.
    std::type_index uiType = typeid(void);

    // Precondition: the interactable is a StoreStateBanner.
    void Interact(IInteractable& interactable) override;
    std::type_index UIType() const override { return uiType; }
    StoreStateBanner* Model() const override { return model.Get(); }
    void SetModel(StoreStateBanner* banner) override { model = banner; }

private:
    engine::Ref<StoreStateBanner> model;
};
