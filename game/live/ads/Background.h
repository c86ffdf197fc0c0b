#pragma once

// Shows an interface object exactly while its banner is visible: the banner's backdrop.

#include "game/live/ads/BannerWrapper.h"

class Background : public BannerWrapper {
public:
    template <class Banner>
    Background(Banner* banner, engine::GameObject* backGround)
        : BannerWrapper(banner), m_back_ground(backGround) {}

    void OnUpdate(bool value) override;

private:
    engine::GameObject* m_back_ground;
};
