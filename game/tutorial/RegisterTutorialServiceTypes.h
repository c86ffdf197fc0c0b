#pragma once

// Adds the tutorial service to the closed set of service classes a global-services list may name.
void RegisterTutorialServiceTypes();
