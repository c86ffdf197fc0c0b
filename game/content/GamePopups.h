#pragma once

// Registers the popup templates built in code under their catalogue paths (Popups) and connects the
// screens' ad requests to the ad policy.
void RegisterGamePopups();
