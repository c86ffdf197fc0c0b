/*
 * Keeps an active and an expanded flag over two banner wrappers, of which at most one is switched
 * on. The setters ignore a value that changes nothing; otherwise they store it and redraw if
 * needed.
 */
#pragma once

// A banner that shows its small banner for m_delta seconds, then the large one; every collapse
// starts the wait again.

#include <string>

#include "engine/core/Ref.h"
#include "game/live/ads/AdRetry.h"
#include "game/live/ads/Background.h"
#include "game/live/ads/IBannerCollapsible.h"
#include "game/live/ads/MonoAds.h"

class VantorBannerCollapsible : public MonoAds<VantorBannerCollapsible, IBannerCollapsible> {
public:
    static inline const AdsConfigsAttribute kAdsConfigs{"collapsible-banner"};

    // Only stores the state; OnEnable draws it. With the defaults the banner starts hidden and,
    // once activated, stays small for 30 seconds.
    VantorBannerCollapsible(std::string key, Background* small, Background* large, float delta = 30.f,
                            bool active = false, bool expanded = false)
        : MonoAds(std::move(key)),
          m_banner_wrapper_small(small),
          m_banner_wrapper_large(large),
          m_delta(delta),
          m_active(active),
          m_expanded(expanded) {}

    void OnEnable() override;
    void OnDisable() override;

    bool Expanded() const override { return m_expanded; }
    void Expanded(bool value) override;
    bool Active() const override { return m_active; }
    void Active(bool value) override;
    void SetExpanded(bool value) { Expanded(value); }

private:
    void Refresh();
    void StartExpandTimer();

    // Both false hides the banner; a missing wrapper is skipped.
    void Show(bool small, bool large);

    engine::Ref<Background> m_banner_wrapper_small;
    engine::Ref<Background> m_banner_wrapper_large;
    float m_delta;
    bool m_active;
    // Survives deactivation: a banner that was large comes back large.
    bool m_expanded;
    // Cancelled on disable, since its callback writes to this object.
    AdRetry expandTimer_;
};
