/*
 * Combines stored and remote tiers and derives ad timings from the result. A missing stored tier
 * falls back to the remote one, which makes the two equal.
 */
#include "game/live/ads/RemoteConfigVariable.h"

#include <algorithm>

#include "engine/prefs/PlayerPrefs.h"

int RemoteConfigVariable::SavedAdsTier() {
    return engine::PlayerPrefs::GetInt("Saved_AdsTier", AdsTier);
}

int RemoteConfigVariable::SavedIAPTier() {
    return engine::PlayerPrefs::GetInt("Saved_IAPTier", IAPTier);
}

void RemoteConfigVariable::SaveAdsTier(int tier) {
    engine::PlayerPrefs::SetInt("Saved_AdsTier", tier);
}

void RemoteConfigVariable::SaveIAPTier(int tier) {
    engine::PlayerPrefs::SetInt("Saved_IAPTier", tier);
}

int RemoteConfigVariable::EffectiveAdsTier() {
    // The lower tier wins: stored 2 with remote 4 gives 2, and so does stored 4 with remote 2.
    return std::min(SavedAdsTier(), AdsTier);
}

bool RemoteConfigVariable::CanShowInterOpen() {
    return EffectiveAdsTier() >= 2;
}

float RemoteConfigVariable::GetInterCoolDown() {
    const int tier = EffectiveAdsTier();
    if (tier >= 4) {
        return 60.f;
    }
    if (tier == 3) {
        return 90.f;
    }
    // Tiers 4 and up wait 60 seconds, 3 waits 90 and 2 waits 120; lower tiers give -1.
    return tier == 2 ? 120.f : -1.f;
}

float RemoteConfigVariable::GetAutoInterCoolDown() {
    return EffectiveAdsTier() >= 4 ? 60.f : -1.f;
}

int RemoteConfigVariable::GetIAPTier() {
    // Here the higher tier wins, unlike for ads: stored 2 with remote 4 gives 4.
    return std::max(SavedIAPTier(), IAPTier);
}
