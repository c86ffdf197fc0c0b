#pragma once

// Adds the services of the game's start-up and scene loading (SceneLoaderService) to the closed set
// of service classes that a global-services list may name. Call it before the service bootstrap; a
// second call changes nothing.
void RegisterGameUtilityServiceTypes();
