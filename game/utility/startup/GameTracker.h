#pragma once

#include "game/utility/PersistentSingleton.h"

// Carries the level to load across scene loads; nothing reads it yet.
class GameTracker : public PersistentSingleton<GameTracker> {
public:
    int LevelToLoad = 0;

    // Both take the player's experience points from the save service (0 without one).
    void ResetGameTracker_OnLoadToHome();
    void ResetGameTracker_OnLoadNextLevel();
};
