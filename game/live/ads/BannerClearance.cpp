/*
 * Turns visibility into a negative size delta and half that as an upward shift; with a centred
 * pivot, height 100 gives -100 and +50, so the bottom edge rises by 100 and the top stays.
 */
#include "game/live/ads/BannerClearance.h"

#include "engine/ui/RectTransform.h"

void BannerClearance::OnUpdate(bool value) {
    if (!m_rect) {
        return;
    }
    const float lift = value ? m_height : 0.f;
    m_rect->SetSizeDelta({0.f, -lift});
    m_rect->SetAnchoredPosition({0.f, lift / 2.f});
}
