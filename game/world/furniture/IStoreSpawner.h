#pragma once

// What the furniture flows and the price list need of the store's hub: its shelf list and its floor grid. The
// store scene's hub implements it; the flows find it in the loaded scenes.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class ICabin;

class IStoreSpawner {
public:
    virtual ~IStoreSpawner() = default;

    // Adds a newly placed shelf to the shelves customers shop from; a shelf listed already stays once.
    virtual void AddCabin(ICabin& cabin) = 0;
    // Every shelf standing in the store.
    virtual const std::vector<engine::Ref<ICabin>>& GetCabins() const = 0;
    // The grid shown over the floor while something is being placed; nullptr when the scene has none.
    virtual engine::GameObject* GetFloorGrid() const = 0;

    // The hub of the loaded scenes; nullptr when there is none.
    static IStoreSpawner* Find() { return engine::GameObject::FindObjectOfType<IStoreSpawner>(); }
    // Shows or hides the hub's floor grid; nothing without a hub or a grid.
    static void ShowFloorGrid(bool show) {
        IStoreSpawner* hub = Find();
        if (engine::GameObject* grid = hub ? hub->GetFloorGrid() : nullptr) {
            grid->SetActive(show);
        }
    }
};
