/*
 * Resolves the key in the IBanner registry at each call, so no banner pointer is held between
 * switches.
 */
#include "game/live/ads/BannerTest.h"

#include "game/live/ads/Ads.h"
#include "game/live/ads/IBanner.h"

void BannerTest::Active(bool active) {
    Ads<IBanner>::Get(m_key).Active(active);
}
