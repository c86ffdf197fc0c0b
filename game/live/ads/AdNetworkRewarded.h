#pragma once

// The rewarded unit of the ad network: loads once the network is initialised, retries every
// second, and pays through on_completed only for an ad watched to its end. Removing ads leaves it.

#include <functional>
#include <memory>
#include <string>

#include "engine/platform/ads/FullScreenAd.h"
#include "game/live/ads/AdRetry.h"
#include "game/live/ads/IReward.h"
#include "game/live/ads/MonoAds.h"

class AdNetworkRewarded : public MonoAds<AdNetworkRewarded, IReward> {
public:
    static inline const AdsConfigsAttribute kAdsConfigs{"reward"};
    static constexpr double kRetrySeconds = 1.0;

    explicit AdNetworkRewarded(std::string key) : MonoAds(std::move(key)) {}

    void Update() override;
    void OnDestroy() override;

    // on_completed once the reward is earned; on_failed at once with no ad ready, or when the shown
    // ad fails to present; neither when the viewer closes it early.
    void Show(std::function<void()> on_failed, std::function<void()> on_completed) override;

    bool Ready() const { return ad && ad->CanShowAd(); }
    bool RetryPending() const { return retry_.Pending(); }

private:
    void LoadNow();

    std::shared_ptr<engine::FullScreenAd> ad;
    bool waitingForInitialization_ = true;
    AdRetry retry_;
};
