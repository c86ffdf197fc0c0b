/*
 * Switches a collapsible banner between its small and large wrappers. Refresh redraws from the
 * m_active and m_expanded flags when the component is enabled or its activity changes, while
 * Expanded redraws directly. An active, collapsed banner has a timer running that ends by
 * expanding it.
 */
#include "game/live/ads/VantorBannerCollapsible.h"

#include "game/live/ads/Background.h"

void VantorBannerCollapsible::OnEnable() {
    Refresh();
}

void VantorBannerCollapsible::OnDisable() {
    expandTimer_.Cancel();
}

void VantorBannerCollapsible::Refresh() {
    // Stops a wait left from the earlier state, so it can't expand a banner that is now inactive.
    expandTimer_.Cancel();
    if (!m_active) {
        Show(false, false);
        return;
    }
    Show(!m_expanded, m_expanded);
    if (!m_expanded) {
        StartExpandTimer();
    }
}

void VantorBannerCollapsible::Show(bool small, bool large) {
    if (Background* wrapper = m_banner_wrapper_large.Get()) {
        wrapper->Active(large);
    }
    if (Background* wrapper = m_banner_wrapper_small.Get()) {
        wrapper->Active(small);
    }
}

void VantorBannerCollapsible::StartExpandTimer() {
    expandTimer_.Start(
        m_delta,
        [this] {
            // Bypasses Expanded, which would cancel the timer from inside its own callback.
            m_expanded = true;
            Show(false, true);
        },
        GetDestroyCancellationToken());
}

void VantorBannerCollapsible::Active(bool value) {
    if (value == m_active) {
        return;
    }
    m_active = value;
    Refresh();
}

void VantorBannerCollapsible::Expanded(bool value) {
    if (value == m_expanded) {
        return;
    }
    m_expanded = value;
    // While inactive the new state is only stored; Refresh applies it at the next activation.
    if (!m_active) {
        return;
    }
    Show(!value, value);
    expandTimer_.Cancel();
    if (!value) {
        StartExpandTimer();
    }
}
