#pragma once

// The templates of the walkers who do not buy: the street pedestrian, the poor visitor and the
// in-store browser. Each is a trigger capsule on the walkers' layer with its character visual; the
// two who go in have a navigation agent, switched off until they step onto the navmesh.

#include "engine/assets/Prefab.h"

namespace VisitorPrefabs {

inline constexpr const char* StreetCustomerKey = "StreetCustomer";
inline constexpr const char* PoorCustomerKey = "PoorCustomer";
inline constexpr const char* WalkAroundCustomerKey = "WalkAroundCustomer";

engine::Prefab StreetCustomer();
engine::Prefab PoorCustomer();
engine::Prefab WalkAroundCustomer();

}  // namespace VisitorPrefabs
