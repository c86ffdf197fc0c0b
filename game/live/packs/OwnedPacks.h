#pragma once

// The one-time packs the player owns, kept in the preference store and read from it each time.

class OwnedPacks {
public:
    static constexpr const char* kAdsRemovedKey = "OwnedAdsRemoved";
    static constexpr const char* kStartUpPackKey = "OwnedStartUpPack";
    static constexpr const char* kFlashShipKey = "OwnedFlashShip";

    // True also when the start-up pack is owned, which removes ads with it.
    static bool AdsRemoved();
    static bool StartUpPack();
    static bool FlashShip();

    // Granting stores 1; nothing clears a flag. False when the store refused a write.
    static bool SetAdsRemoved();
    // Stores the remove-ads flag as well.
    static bool SetStartUpPack();
    static bool SetFlashShip();
};
