#pragma once

// A companion that follows one banner's visibility while it is enabled.

#include <concepts>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/live/ads/IBanner.h"

class BannerWrapper : public engine::Component {
public:
    // The banner is a component; a companion that outlives it stops following it.
    template <class Banner>
    requires std::derived_from<Banner, engine::Component> && std::derived_from<Banner, IBanner>
    explicit BannerWrapper(Banner* banner) : m_banner(banner), bannerObject_(banner) {}

    void OnEnable() override;
    void OnDisable() override;

    // Forwards to the banner.
    void Active(bool active);

    // Whether the banner is visible now.
    virtual void OnUpdate(bool value) = 0;

private:
    // The banner while it lives, or nullptr.
    IBanner* Banner() const { return bannerObject_.Get() ? m_banner : nullptr; }

    IBanner* m_banner;
    engine::Ref<engine::Component> bannerObject_;
    IBanner::ListenerId listenerId_ = 0;
    bool listening_ = false;
};
