#pragma once

// The open/closed sign at the store's entrance: it shows the open model while the store is open and
// the closed one otherwise, and using it before 21:00 opens the store for the day.

#include <typeindex>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/world/clock/DayState.h"
#include "game/world/interact/IInteractable.h"

class StoreStateBanner : public engine::Component, public IInteractable {
public:
    static constexpr const char* OpenSound = "day_open";
    // The last hour in which the store may still be opened.
    static constexpr int LastOpeningHour = 20;

    engine::Ref<engine::GameObject> storeStateBannerOpen;
    engine::Ref<engine::GameObject> storeStateBannerClosed;

    // Opens the store when it is closed and the clock's hour is LastOpeningHour or earlier.
    void OnInteract() override;
    std::type_index InteractableType() const override;
    engine::Transform& GetTransform() override { return Component::GetTransform(); }

    void Start() override;
    void OnDestroy() override;

private:
    void Show(bool open);
    void OnTimeShift(DayState state);

    bool listening = false;
};
