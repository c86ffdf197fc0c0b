#pragma once

// Adds the live services to the closed set of service classes a global-services list may name.
void RegisterLiveServiceTypes();
