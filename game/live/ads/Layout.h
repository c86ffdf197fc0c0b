#pragma once

// Keeps the space of a layout element in its group only while its banner is visible.

#include "game/live/ads/BannerWrapper.h"

namespace engine {
class LayoutElement;
}

class Layout : public BannerWrapper {
public:
    template <class Banner>
    Layout(Banner* banner, engine::LayoutElement* layoutElement)
        : BannerWrapper(banner), m_layout_element(layoutElement) {}

    void OnUpdate(bool value) override;

private:
    engine::LayoutElement* m_layout_element;
};
