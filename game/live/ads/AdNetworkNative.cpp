#include "game/live/ads/AdNetworkNative.h"

#include "engine/core/Log.h"
#include "game/live/ads/AdNetworkManager.h"
#include "game/live/ads/AdRevenueTracking.h"

namespace {

std::string Tagged(const std::string& text) {
    return std::string(AdNetworkManager::kLogTag) + text;
}

}  // namespace

void AdNetworkNative::Awake() {
    MonoAds::Awake();
    handlerId_ = AdNetworkManager::RegisterEvent([this](AdsState state) { OnState(state); });
}

void AdNetworkNative::OnDestroy() {
    retry_.Cancel();
    MonoAds::OnDestroy();
    AdNetworkManager::UnRegisterEvent(handlerId_);
    DestroyCached();
}

void AdNetworkNative::OnState(AdsState state) {
    if (state == AdsState::Skip) {
        retry_.Cancel();
        DestroyCached();
        const auto listeners = m_on_native_ads_render_callback;
        for (const auto& [id, listener] : listeners) {
            listener(nullptr);
        }
    } else if (state == AdsState::Initialized) {
        engine::Log::Info(Tagged("[native] initializing ..."));
        m_ad_loader = std::make_shared<engine::NativeAdLoader>(UnitId());
        const engine::CancellationToken alive = GetDestroyCancellationToken();
        m_ad_loader->OnNativeAdLoaded.Add([this, alive](std::shared_ptr<engine::NativeAd> ad) {
            if (!alive.IsCancellationRequested()) {
                OnLoaded(std::move(ad));
            }
        });
        m_ad_loader->OnAdFailedToLoad.Add([this, alive](const engine::AdError&) {
            if (alive.IsCancellationRequested()) {
                return;
            }
            engine::Log::Info(Tagged("[native][" + key + "] load failed"));
            retry_.Start(
                kRetrySeconds, [this] { LoadNow(); }, GetDestroyCancellationToken());
        });
        m_ad_loader->OnNativeAdClicked.Add([this, alive] {
            if (!alive.IsCancellationRequested()) {
                LoadNow();
            }
        });
        const std::string unitKey = key;
        m_ad_loader->OnNativeAdImpression.Add(
            [unitKey] { engine::Log::Info("[native] [" + unitKey + "] On Impression"); });
        m_ad_loader->OnNativeAdOpening.Add(
            [unitKey] { engine::Log::Info("[native] [" + unitKey + "] On Opening"); });
        m_ad_loader->OnNativeAdClosed.Add(
            [unitKey] { engine::Log::Info("[native] [" + unitKey + "] On Closed"); });
        LoadNow();
    }
}

void AdNetworkNative::LoadNow() {
    if (AdNetworkManager::AdsStatus() != AdsState::Initialized || !m_ad_loader) {
        return;
    }
    m_ad_loader->LoadAd();
    engine::Log::Info(Tagged("[native][" + key + "] loading..."));
}

void AdNetworkNative::OnLoaded(std::shared_ptr<engine::NativeAd> ad) {
    engine::Log::Info(Tagged("[native][" + key + "] load succeed"));
    if (!ad) {
        LoadNow();
        return;
    }
    DestroyCached();
    m_native_ad = std::move(ad);
    const std::string unitId = UnitId();
    m_native_ad->OnPaidEvent.Add(
        [unitId](const engine::AdValue& value) { AdRevenueTracking::Report(value, unitId, "Native"); });
    Render();
}

void AdNetworkNative::Render() {
    if (!m_native_ad) {
        return;
    }
    const std::shared_ptr<engine::NativeAd> ad = m_native_ad;
    const auto listeners = m_on_native_ads_render_callback;
    for (const auto& [id, listener] : listeners) {
        listener(ad);
    }
}

void AdNetworkNative::DestroyCached() {
    if (m_native_ad) {
        m_native_ad->Destroy();
        m_native_ad.reset();
    }
}

int AdNetworkNative::RegisterEvent(RenderListener listener) {
    const int id = nextListener_++;
    m_on_native_ads_render_callback.emplace(id, std::move(listener));
    Render();
    return id;
}

void AdNetworkNative::UnRegisterEvent(int listenerId) {
    m_on_native_ads_render_callback.erase(listenerId);
}

void AdNetworkNative::ForceLoadImmediately() {
    DestroyCached();
    retry_.Cancel();
    LoadNow();
}

void AdNetworkNative::LoadLazy(double delay) {
    retry_.Start(
        delay, [this] { LoadNow(); }, GetDestroyCancellationToken());
}

void AdNetworkNative::ShowImmediately() {
    Render();
}
