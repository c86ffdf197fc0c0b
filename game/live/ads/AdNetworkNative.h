#pragma once

// The native-ad loader unit of a key: holds at most one native ad and hands it to the displays
// listening; retries failed loads after 5 s. Removing ads destroys the ad and tells the displays
// with an empty ad, so they hide what they rendered.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/platform/ads/NativeAd.h"
#include "game/live/ads/AdRetry.h"
#include "game/live/ads/AdsState.h"
#include "game/live/ads/MonoAds.h"

class AdNetworkNative : public MonoAds<AdNetworkNative> {
public:
    static inline const AdsConfigsAttribute kAdsConfigs{"native"};
    static constexpr double kRetrySeconds = 5.0;

    // Called with the ad to render, or with nullptr once ads are removed.
    using RenderListener = std::function<void(std::shared_ptr<engine::NativeAd>)>;

    explicit AdNetworkNative(std::string key) : MonoAds(std::move(key)) {}

    void Awake() override;
    void OnDestroy() override;

    bool Available() const { return m_native_ad != nullptr; }
    const std::shared_ptr<engine::NativeAd>& NativeAd() const { return m_native_ad; }
    // When an ad is cached, every listener renders it again at once.
    int RegisterEvent(RenderListener on_native_ads_render_callback);
    void UnRegisterEvent(int listenerId);
    void ForceLoadImmediately();
    void LoadLazy(double delay);
    void ShowImmediately();

    engine::NativeAdLoader* Loader() const { return m_ad_loader.get(); }
    bool RetryPending() const { return retry_.Pending(); }

private:
    void OnState(AdsState state);
    void LoadNow();
    void OnLoaded(std::shared_ptr<engine::NativeAd> ad);
    void Render();
    void DestroyCached();

    std::shared_ptr<engine::NativeAdLoader> m_ad_loader;
    std::shared_ptr<engine::NativeAd> m_native_ad;
    std::map<int, RenderListener> m_on_native_ads_render_callback;
    int nextListener_ = 1;
    int handlerId_ = 0;
    AdRetry retry_;
};
