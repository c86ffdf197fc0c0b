#pragma once

// The cash and the card a customer holds out at the counter: a folded green note and a blue card,
// each with a collider a little larger than itself so that a tap on it is easy to land.

#include "engine/assets/Prefab.h"

namespace PaymentPropPrefabs {

engine::Prefab Cash();
engine::Prefab Card();

}  // namespace PaymentPropPrefabs
