#include "game/live/ads/AdNetworkAppOpen.h"

#include "engine/core/Log.h"
#include "game/live/ads/AdNetworkManager.h"
#include "game/live/ads/AdRevenueTracking.h"

void AdNetworkAppOpen::Awake() {
    MonoAds::Awake();
    handlerId_ = AdNetworkManager::RegisterEvent([this](AdsState state) { OnState(state); });
}

void AdNetworkAppOpen::OnDestroy() {
    retry_.Cancel();
    AdNetworkManager::UnRegisterEvent(handlerId_);
    Release();
    MonoAds::OnDestroy();
}

void AdNetworkAppOpen::OnState(AdsState state) {
    if (state == AdsState::Skip) {
        Release();
    } else if (state == AdsState::Initialized) {
        LoadNow();
    }
}

void AdNetworkAppOpen::Release() {
    if (ad) {
        ad->Destroy();
        ad.reset();
    }
}

void AdNetworkAppOpen::LoadNow() {
    Release();
    const engine::CancellationToken alive = GetDestroyCancellationToken();
    engine::FullScreenAd::Load(
        engine::FullScreenAdKind::AppOpen, UnitId(),
        [this, alive](std::shared_ptr<engine::FullScreenAd> loaded, std::optional<engine::AdError>) {
            if (alive.IsCancellationRequested()) {
                return;
            }
            if (AdNetworkManager::AdsStatus() != AdsState::Initialized || timeout) {
                if (loaded) {
                    loaded->Destroy();
                }
                return;
            }
            if (!loaded) {
                retry_.Start(
                    reloadInterval, [this] { LoadNow(); }, GetDestroyCancellationToken());
                return;
            }
            ad = std::move(loaded);
        });
}

void AdNetworkAppOpen::Show() {
    if (!IsAdAvailable()) {
        engine::Log::Error(std::string(AdNetworkManager::kLogTag) + "[app-open][" + key + "] no ad to show");
        return;
    }
    engine::FullScreenAd* shown = ad.get();
    ad->OnAdPaid.Add([shown](const engine::AdValue& value) {
        AdRevenueTracking::Report(value, shown->GetAdUnitID(), "AppOpen");
    });
    std::shared_ptr<engine::FullScreenAd> showing = ad;
    showing->Show();
}

void AdNetworkAppOpen::TimeOut() {
    timeout = true;
    retry_.Cancel();
}
