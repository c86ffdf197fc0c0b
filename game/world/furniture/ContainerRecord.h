#pragma once

// The furniture record of a delivery container, written at once at each step of its road.

#include <string>

class IShipContainer;

class ContainerRecord {
public:
    ContainerRecord() = delete;

    // The stored pack of the container takes the container's current pose.
    static void SavePose(const IShipContainer& container);
    // A new pack for the container as it stands, unless one with its id is stored.
    static void Add(const IShipContainer& container);
    static void Remove(int jsonID);
};
