#include "game/live/ads/AdNetworkBanner.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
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
        BuildDrawing();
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

void AdNetworkBanner::BuildDrawing() {
    if (drawing_) {
        return;
    }
    auto* rect =
        engine::GameObject::Create("BannerDrawing", &GetTransform())->AddComponent<engine::RectTransform>();
    rect->SetAnchors({0.f, 0.f}, {1.f, 0.f});
    rect->SetPivot({0.5f, 0.f});
    rect->SetSizeDelta({0.f, static_cast<float>(size.height)});
    rect->GetGameObject().AddComponent<engine::Image>()->SetColor({0.96f, 0.96f, 0.9f, 1.f});
    auto* label =
        engine::GameObject::Create("Label", &rect->GetTransform())->AddComponent<engine::RectTransform>();
    label->SetAnchors({0.f, 0.f}, {1.f, 1.f});
    label->SetSizeDelta({0.f, 0.f});
    auto* text = label->GetGameObject().AddComponent<engine::Text>();
    text->SetText("Ad  " + UnitId());
    text->SetColor({0.2f, 0.2f, 0.2f, 1.f});
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    drawing_ = &rect->GetGameObject();
    drawing_->SetActive(false);
}

void AdNetworkBanner::LateUpdate() {
    if (drawing_) {
        const bool onScreen = m_banner_view && m_banner_view->IsOnScreen();
        if (drawing_->ActiveSelf() != onScreen) {
            drawing_->SetActive(onScreen);
        }
    }
}
