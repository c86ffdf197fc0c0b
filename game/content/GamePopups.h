#pragma once

// Registers the popup templates built in code under their catalogue paths (Popups), plugs the
// screens that exist into the top bar's buttons and connects the screens' ad requests to the ad
// policy.
void RegisterGamePopups();
