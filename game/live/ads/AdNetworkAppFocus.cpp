#include "game/live/ads/AdNetworkAppFocus.h"

#include "game/live/ads/AdNetworkManager.h"
#include "game/live/ads/AdRevenueTracking.h"

void AdNetworkAppFocus::Awake() {
    MonoAds::Awake();
    handlerId_ = AdNetworkManager::RegisterEvent([this](AdsState state) { OnState(state); });
    appStateSubscription_ =
        engine::AdSdk::SubscribeAppState([this](engine::AppState state) { OnAppStateChanged(state); });
}

void AdNetworkAppFocus::OnDestroy() {
    engine::AdSdk::UnsubscribeAppState(appStateSubscription_);
    retry_.Cancel();
    AdNetworkManager::UnRegisterEvent(handlerId_);
    Release();
    MonoAds::OnDestroy();
}

bool AdNetworkAppFocus::IsAdAvailable() const {
    return ad && ad->CanShowAd() && engine::SystemClock::Now() < timeStamp;
}

void AdNetworkAppFocus::OnState(AdsState state) {
    if (state == AdsState::Skip) {
        Release();
    } else if (state == AdsState::Initialized) {
        LoadNow();
    }
}

void AdNetworkAppFocus::Release() {
    if (ad) {
        ad->Destroy();
        ad.reset();
    }
}

void AdNetworkAppFocus::OnAppStateChanged(engine::AppState state) {
    if (state != engine::AppState::Foreground) {
        return;
    }
    if (openTimes == 0) {
        openTimes = 1;
        return;
    }
    if (AdNetworkManager::AdsStatus() != AdsState::Initialized) {
        return;
    }
    if (IsAdAvailable()) {
        ShowAd();
    } else {
        LoadNow();
        dirty = true;
    }
}

void AdNetworkAppFocus::LoadNow() {
    Release();
    const engine::CancellationToken alive = GetDestroyCancellationToken();
    engine::FullScreenAd::Load(
        engine::FullScreenAdKind::AppOpen, UnitId(),
        [this, alive](std::shared_ptr<engine::FullScreenAd> loaded, std::optional<engine::AdError> error) {
            if (alive.IsCancellationRequested()) {
                return;
            }
            if (AdNetworkManager::AdsStatus() != AdsState::Initialized) {
                if (loaded) {
                    loaded->Destroy();
                }
                return;
            }
            if (!loaded || error) {
                retry_.Start(
                    kRetrySeconds, [this] { LoadNow(); }, GetDestroyCancellationToken());
                return;
            }
            ad = std::move(loaded);
            timeStamp = engine::SystemClock::Now() + kAdLifetime;
            if (dirty && IsAdAvailable()) {
                ShowAd();
                dirty = false;
            }
        });
}

void AdNetworkAppFocus::ShowAd() {
    const engine::CancellationToken alive = GetDestroyCancellationToken();
    auto reload = [this, alive] {
        if (!alive.IsCancellationRequested()) {
            LoadNow();
        }
    };
    ad->OnAdFullScreenContentClosed.Add(reload);
    ad->OnAdFullScreenContentFailed.Add([reload](const engine::AdError&) { reload(); });
    engine::FullScreenAd* shown = ad.get();
    ad->OnAdPaid.Add([shown](const engine::AdValue& value) {
        AdRevenueTracking::Report(value, shown->GetAdUnitID(), "AppOpen");
    });
    std::shared_ptr<engine::FullScreenAd> showing = ad;
    showing->Show();
}
