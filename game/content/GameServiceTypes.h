#pragma once

// Every service type the shipped services list may name, across the subsystems, and the loaders
// of the running engine's table assets.
void RegisterGameServiceTypes();
