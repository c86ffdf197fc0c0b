/*
 * Maps each one-time pack to an integer preference that is written on granting and read on each
 * query, with no cached copy to keep in step.
 */
#include "game/live/packs/OwnedPacks.h"

#include "engine/prefs/PlayerPrefs.h"

namespace {

bool Owned(const char* key) {
    // A missing key reads as 0, and any value other than 1 also counts as not owned.
    return engine::PlayerPrefs::GetInt(key, 0) == 1;
}

bool Grant(const char* key) {
    return engine::PlayerPrefs::SetInt(key, 1);
}

}  // namespace

bool OwnedPacks::AdsRemoved() {
    // Checking the start-up flag too keeps ads removed even if SetStartUpPack could write only
    // that one.
    return Owned(kAdsRemovedKey) || Owned(kStartUpPackKey);
}

bool OwnedPacks::StartUpPack() {
    return Owned(kStartUpPackKey);
}

bool OwnedPacks::FlashShip() {
    return Owned(kFlashShipKey);
}

bool OwnedPacks::SetAdsRemoved() {
    return Grant(kAdsRemovedKey);
}

bool OwnedPacks::SetStartUpPack() {
    // Both are tried, so a refused write of one still keeps the other.
    const bool startUp = Grant(kStartUpPackKey);
    const bool adsRemoved = Grant(kAdsRemovedKey);
    return startUp && adsRemoved;
}

bool OwnedPacks::SetFlashShip() {
    return Grant(kFlashShipKey);
}
