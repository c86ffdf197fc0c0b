#pragma once

// An interstitial unit of the ad network: loads from initialisation, retries every 3 s, holds one
// ad and shows it; switched off with the other non-rewarded ads.

#include <functional>
#include <memory>
#include <string>

#include "engine/platform/ads/FullScreenAd.h"
#include "game/live/ads/AdRetry.h"
#include "game/live/ads/AdsState.h"
#include "game/live/ads/IInters.h"
#include "game/live/ads/MonoAds.h"

class AdNetworkInters : public MonoAds<AdNetworkInters, IInters> {
public:
    static inline const AdsConfigsAttribute kAdsConfigs{"inters"};
    static constexpr double kRetrySeconds = 3.0;

    explicit AdNetworkInters(std::string key) : MonoAds(std::move(key)) {}

    void Awake() override;
    void OnDestroy() override;

    // callback runs after the ad is closed, or at once when none can show; not when it fails to
    // present. With load_new_ad the close or failure starts the next load and the paid event is
    // reported.
    void Show(std::function<void()> callback, bool load_new_ad) override;
    bool Available() override;
    // No further retries start; a load asked for directly still runs.
    void Unload() { allowLoadAds = false; }

    bool RetryPending() const { return retry_.Pending(); }

private:
    void OnState(AdsState state);
    void LoadNow();
    void Release();
    void RetryLater();

    std::shared_ptr<engine::FullScreenAd> ad;
    bool allowLoadAds = true;
    int handlerId_ = 0;
    AdRetry retry_;
};
