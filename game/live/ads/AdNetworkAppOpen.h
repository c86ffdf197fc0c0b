#pragma once

// Holds one app-open ad for a first-open screen and shows it only when asked; loads that bring no
// ad are retried every reloadInterval seconds.

#include <memory>
#include <string>

#include "engine/platform/ads/FullScreenAd.h"
#include "game/live/ads/AdRetry.h"
#include "game/live/ads/AdsState.h"
#include "game/live/ads/MonoAds.h"

class AdNetworkAppOpen : public MonoAds<AdNetworkAppOpen> {
public:
    static inline const AdsConfigsAttribute kAdsConfigs{"app-open"};

    explicit AdNetworkAppOpen(std::string key, double reloadIntervalSeconds = 10.0)
        : MonoAds(std::move(key)), reloadInterval(reloadIntervalSeconds) {}

    void Awake() override;
    void OnDestroy() override;

    bool IsAdAvailable() const { return ad && ad->CanShowAd(); }
    // Precondition: IsAdAvailable. Starts no new load; the spent ad stays held.
    void Show();
    // Ends loading for good.
    void TimeOut();

    bool RetryPending() const { return retry_.Pending(); }

private:
    void OnState(AdsState state);
    void LoadNow();
    void Release();

    double reloadInterval;
    std::shared_ptr<engine::FullScreenAd> ad;
    bool timeout = false;
    int handlerId_ = 0;
    AdRetry retry_;
};
