#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/async/Task.h"

// A kind of delivery: what a shipping order drops into the world. Kinds are stateless, so one may
// serve any number of deliveries.
class IShipperSpawner {
public:
    virtual ~IShipperSpawner() = default;

    // Drops the container of product packID (a Pack row ID for goods, a Shelf row ID for shelves) at
    // the pose; the task ends when the container stands in the world and faults when the product's
    // rows or templates are missing. Requires a loaded store scene (its pools and save records).
    virtual engine::Task<void> SpawnContainer(int packID, glm::vec3 position, glm::quat rotation) = 0;
    // Whether the kind drops furniture containers, which land on the delivery area's furniture point
    // rather than on a goods kind's point.
    virtual bool ShipsFurniture() const { return false; }
};
