#pragma once

// The store's day in the store scene: the clock, the sky and the daylight that follows it, the
// sign, the train, the door, the cat, the bin, the decoration renderers with their surfaces in
// every room and the decoration shop's preview cameras.
namespace Store1Day {

// The props and decoration; after the shell, before the hubs and the player.
void BuildProps();
// The sky and the daylight routine over the scene's sun; after the lights.
void BuildDaylight();
// The clock; after everything else that reads it when starting, before the spawner.
void BuildClock();

}  // namespace Store1Day
