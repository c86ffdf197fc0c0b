#pragma once

// The store's stocking road in the store scene: the carton models, the player's carry and banner
// actions with their prompts, the open/closed banner at the entrance, the trash bin's press box, and
// the starting carton: on the first launch its pack record is written at the spot where the player
// first picks it up, and the saved cartons are restored from their records.

#include <glm/glm.hpp>

namespace Store1Cartons {

// The first launch's carton: pack row 1 (the tutorial's), on the floor two steps ahead of the player's
// spawn, in sight and within reach of the first look down.
inline constexpr int StartingCartonPack = 1;
inline constexpr glm::vec3 StartingCartonPosition{16.f, 0.2f, 3.2f};

// After the player, the HUD and the bin; before the clock and the spawner, so the first launch is
// still unmarked.
void Build();

}  // namespace Store1Cartons
