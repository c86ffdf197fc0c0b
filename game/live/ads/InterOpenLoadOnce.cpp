/*
 * Makes the start-up choice on the surviving singleton only; a duplicate returns before it can
 * call Skip.
 */
#include "game/live/ads/InterOpenLoadOnce.h"

#include "game/live/ads/AdNetworkManager.h"
#include "game/live/ads/RemoteConfigVariable.h"
#include "game/live/packs/OwnedPacks.h"

void InterOpenLoadOnce::Start() {
    if (_instance.Get() != this) {
        return;
    }
    // With ads not removed, an effective ads tier of 1 leads to Skip and a tier of 2 does not.
    if (OwnedPacks::AdsRemoved() || !RemoteConfigVariable::CanShowInterOpen()) {
        AdNetworkManager::Skip();
    }
}
