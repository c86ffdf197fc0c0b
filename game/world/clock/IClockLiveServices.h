#pragma once

// What the game clock asks of the monetization and live services. The live side registers its
// implementation in the service locator (Container<IClockLiveServices>::Impl); without one the clock
// asks nothing. Every call comes on the main thread and none may throw.
class IClockLiveServices {
public:
    virtual ~IClockLiveServices() = default;

    // The clock has started in the store: arm the automatic interstitial for the current day.
    virtual void CheckFirstOpen() = 0;
    // The day number has just reached the first day with ads: restart the automatic interstitial.
    virtual void ResetAutoInterCooldown() = 0;
    // The store opened: report "gameplay_start" with "level_id" = levelId (the day number) and
    // "booster_count" = boosterCount (the player's level).
    virtual void SendGameplayStart(int levelId, int boosterCount) = 0;
};
