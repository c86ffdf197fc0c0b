#include "game/live/ads/AdNetworkBanner.h"

#include "game/live/ads/AdNetworkManager.h"
#include "game/live/ads/AdRevenueTracking.h"

AdNetworkBanner::AdNetworkBanner(std::string key, bool active, engine::AdSize bannerSize,
                                 engine::AdPosition bannerPosition)
    : MonoAds(std::move(key)), m_active(active), size(bannerSize), position(bannerPosition) {}

void AdNetworkBanner::Awake() {
    MonoAds::Awake();
    handlerId_ = AdNetworkManager::RegisterEvent([this](AdsState state) { OnState(state); });
}

void AdNetworkBanner::OnDestroy() {
    retry_.Cancel();
    AdNetworkManager::UnRegisterEvent(handlerId_);
    if (m_banner_view) {
        m_banner_view->Destroy();
    }
    MonoAds::OnDestroy();
}

void AdNetworkBanner::OnState(AdsState state) {
    if (state == AdsState::Initialized) {
        m_banner_view = std::make_shared<engine::BannerView>(UnitId(), size, position);
        engine::BannerView* view = m_banner_view.get();
        view->OnBannerAdLoadFailed.Add([this, view](const engine::AdError&) {
            retry_.Start(
                kRetrySeconds, [view] { view->LoadAd(); }, GetDestroyCancellationToken());
        });
        view->OnBannerAdLoaded.Add([this] { Tell(m_active && m_banner_view); });
        view->OnAdPaid.Add([view](const engine::AdValue& value) {
            AdRevenueTracking::Report(value, view->GetAdUnitID(), "Banner");
        });
        view->LoadAd();
        if (!m_active) {
            view->Hide();
        }
    } else if (state == AdsState::Skip) {
        retry_.Cancel();
        if (m_banner_view) {
            m_banner_view->Destroy();
            m_banner_view.reset();
        }
        // Companions drop their backdrop and reserved space with the banner.
        Tell(false);
    }
}

void AdNetworkBanner::Tell(bool visible) {
    const auto listeners = m_on_update;
    for (const auto& [id, listener] : listeners) {
        listener(visible);
    }
}

IBanner::ListenerId AdNetworkBanner::RegisterEvent(Listener on_update) {
    const ListenerId id = nextListener_++;
    m_on_update.emplace(id, on_update);
    on_update(m_active && m_banner_view);
    return id;
}

void AdNetworkBanner::UnRegisterEvent(ListenerId id) {
    m_on_update.erase(id);
}

void AdNetworkBanner::Active(bool active) {
    if (active == m_active) {
        return;
    }
    m_active = active;
    Tell(active && m_banner_view);
    if (m_banner_view) {
        if (active) {
            m_banner_view->Show();
        } else {
            m_banner_view->Hide();
        }
    }
}
