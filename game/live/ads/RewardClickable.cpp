/*
 * Each callback holds its own copy of the key, so it can log correctly after Click has returned.
 */
#include "game/live/ads/RewardClickable.h"

#include "engine/core/Log.h"
#include "game/live/ads/Ads.h"
#include "game/live/ads/IReward.h"

void RewardClickable::Click(const std::string& key) {
    Ads<IReward>::Get(key).Show([key] { engine::Log::Info("reward failed: " + key); },
                                [key] { engine::Log::Info("reward succeed: " + key); });
}
