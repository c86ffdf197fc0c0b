/*
 * Looks the collapsible banner up by key at each switch and keeps no pointer, so a call acts on
 * whichever banner holds the key then.
 */
#include "game/live/ads/BannerCollapsibleTest.h"

#include "game/live/ads/Ads.h"
#include "game/live/ads/IBannerCollapsible.h"

void BannerCollapsibleTest::Active(bool active) {
    Ads<IBannerCollapsible>::Get(m_key).Active(active);
}

void BannerCollapsibleTest::Expanded(bool expanded) {
    Ads<IBannerCollapsible>::Get(m_key).Expanded(expanded);
}
