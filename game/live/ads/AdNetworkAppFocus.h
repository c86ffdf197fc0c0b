#pragma once

// Shows an app-open ad each time the player comes back to the app, but never on the first
// foreground event; an ad is good for 4 hours after it loaded, and one owed is shown as soon as it
// arrives.

#include <chrono>
#include <memory>
#include <string>

#include "engine/core/SystemClock.h"
#include "engine/platform/ads/AdSdk.h"
#include "engine/platform/ads/FullScreenAd.h"
#include "game/live/ads/AdRetry.h"
#include "game/live/ads/AdsState.h"
#include "game/live/ads/MonoAds.h"

class AdNetworkAppFocus : public MonoAds<AdNetworkAppFocus> {
public:
    static inline const AdsConfigsAttribute kAdsConfigs{"app-open"};
    static constexpr double kRetrySeconds = 10.0;
    static constexpr std::chrono::hours kAdLifetime{4};

    explicit AdNetworkAppFocus(std::string key) : MonoAds(std::move(key)) {}

    void Awake() override;
    void OnDestroy() override;

    bool IsAdAvailable() const;
    bool Dirty() const { return dirty; }
    bool RetryPending() const { return retry_.Pending(); }

private:
    void OnState(AdsState state);
    void OnAppStateChanged(engine::AppState state);
    void LoadNow();
    void Release();
    void ShowAd();

    int openTimes = 0;
    std::shared_ptr<engine::FullScreenAd> ad;
    engine::SystemTimePoint timeStamp{};
    bool dirty = false;
    int handlerId_ = 0;
    int appStateSubscription_ = 0;
    AdRetry retry_;
};
