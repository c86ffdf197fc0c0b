#pragma once

// The store's shelf list and floor grid as the furniture flows reach them, and the restoring of the
// saved boxed shelves and of the placed shelves besides the starting one, until the store's own hub
// (the Spawner) takes these over.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/world/furniture/IStoreSpawner.h"
#include "game/world/shelf/ICabin.h"

class StoreFurnitureHub final : public engine::Component, public IStoreSpawner {
public:
    std::vector<engine::Ref<ICabin>> Cabins;
    engine::Ref<engine::GameObject> floorGrid;

    void AddCabin(ICabin& cabin) override;
    engine::GameObject* FloorGrid() const override { return floorGrid.Get(); }

    // The saved shelves at once; the saved boxed shelves the first at once and each further one a
    // frame later.
    void Start() override;

private:
    void RestoreShelves();
};
