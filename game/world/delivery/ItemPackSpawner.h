#pragma once

// The delivery of a goods carton: a carton of the Pack row's model, with a new save id and its pack
// record, filled with the row's goods.

#include "game/world/delivery/IShipperSpawner.h"

class ItemPackSpawner final : public IShipperSpawner {
public:
    // Faults, with nothing more spawned, when the Pack or Item row, a template or the save records
    // are missing.
    engine::Task<void> SpawnContainer(int packID, glm::vec3 position, glm::quat rotation) override;
};
