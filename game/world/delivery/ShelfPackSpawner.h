#pragma once

#include "game/world/delivery/IShipperSpawner.h"

// The delivery of a bought shelf: its container falls with the shelf packed inside, and the boxed
// shelf gets its furniture record.
class ShelfPackSpawner final : public IShipperSpawner {
public:
    // packID is a Shelf row ID.
    engine::Task<void> SpawnContainer(int packID, glm::vec3 position, glm::quat rotation) override;
    bool ShipsFurniture() const override { return true; }
};
