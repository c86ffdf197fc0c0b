#pragma once

// Keeps the bottom edge of a rect that fills its parent clear of its banner while the banner is
// visible, so the banner never covers the controls drawn there.

#include "game/live/ads/BannerWrapper.h"

namespace engine {
class RectTransform;
}

class BannerClearance : public BannerWrapper {
public:
    // `rect` fills its parent; `height` is the banner's height in the units of rect's canvas.
    template <class Banner>
    BannerClearance(Banner* banner, engine::RectTransform* rect, float height)
        : BannerWrapper(banner), m_rect(rect), m_height(height) {}

    void OnUpdate(bool value) override;

private:
    engine::RectTransform* m_rect;
    float m_height;
};
