#pragma once

// Adds the game's own global services (vibration, scene loading) to the closed set of service classes that a
// global-services list may name. Call it beside framework::RegisterFrameworkServiceTypes, before
// the service bootstrap; a second call changes nothing.
void RegisterUtilityServiceTypes();
