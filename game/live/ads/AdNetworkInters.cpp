#include "game/live/ads/AdNetworkInters.h"

#include "engine/core/Log.h"
#include "game/live/ads/AdNetworkManager.h"
#include "game/live/ads/AdRevenueTracking.h"

void AdNetworkInters::Awake() {
    MonoAds::Awake();
    handlerId_ = AdNetworkManager::RegisterEvent([this](AdsState state) { OnState(state); });
}

void AdNetworkInters::OnDestroy() {
    retry_.Cancel();
    AdNetworkManager::UnRegisterEvent(handlerId_);
    Release();
    MonoAds::OnDestroy();
}

void AdNetworkInters::OnState(AdsState state) {
    if (state == AdsState::Initialized) {
        LoadNow();
    } else if (state == AdsState::Skip) {
        Release();
    }
}

void AdNetworkInters::Release() {
    if (ad) {
        ad->Destroy();
        ad.reset();
    }
}

void AdNetworkInters::LoadNow() {
    const std::string tag = std::string(AdNetworkManager::kLogTag) + "[inters][" + key + "] ";
    engine::Log::Info(tag + "load immediately...");
    Release();
    const engine::CancellationToken alive = GetDestroyCancellationToken();
    engine::FullScreenAd::Load(engine::FullScreenAdKind::Interstitial, UnitId(),
                               [this, alive, tag](std::shared_ptr<engine::FullScreenAd> loaded,
                                                  std::optional<engine::AdError> error) {
                                   if (alive.IsCancellationRequested()) {
                                       return;
                                   }
                                   engine::Log::Info(tag + "load callback...");
                                   if (AdNetworkManager::AdsStatus() == AdsState::Skip) {
                                       // Nobody will show it; the stand-in lets it go at once.
                                       if (loaded) {
                                           loaded->Destroy();
                                       }
                                       return;
                                   }
                                   if (error) {
                                       engine::Log::Error(tag + error->message);
                                       RetryLater();
                                   } else if (loaded) {
                                       ad = std::move(loaded);
                                   } else {
                                       RetryLater();
                                   }
                               });
}

void AdNetworkInters::RetryLater() {
    if (!allowLoadAds) {
        return;
    }
    retry_.Start(
        kRetrySeconds, [this] { LoadNow(); }, GetDestroyCancellationToken());
}

bool AdNetworkInters::Available() {
    return AdNetworkManager::AdsStatus() != AdsState::Skip && ad && ad->CanShowAd();
}

void AdNetworkInters::Show(std::function<void()> callback, bool load_new_ad) {
    if (!Available()) {
        if (callback) {
            callback();
        }
        return;
    }
    const engine::CancellationToken alive = GetDestroyCancellationToken();
    if (load_new_ad) {
        ad->OnAdFullScreenContentFailed.Add([this, alive](const engine::AdError&) {
            if (!alive.IsCancellationRequested()) {
                LoadNow();
            }
        });
        ad->OnAdFullScreenContentClosed.Add([this, alive] {
            if (!alive.IsCancellationRequested()) {
                LoadNow();
            }
        });
        engine::FullScreenAd* shown = ad.get();
        ad->OnAdPaid.Add([shown](const engine::AdValue& value) {
            AdRevenueTracking::Report(value, shown->GetAdUnitID(), "Interstitial");
        });
    }
    ad->OnAdFullScreenContentClosed.Add([callback = std::move(callback)] {
        if (callback) {
            callback();
        }
    });
    // Closing may replace the held ad; the SDK keeps this one whole while it raises.
    std::shared_ptr<engine::FullScreenAd> showing = ad;
    showing->Show();
}
