#pragma once

// A banner of the stand-in network: made for a unit id, size and place, loaded, shown and hidden.
// The game draws it where it sits while it is loaded and visible.

#include <memory>
#include <string>

#include "engine/platform/ads/AdEvent.h"
#include "engine/platform/ads/AdSdk.h"

namespace engine {

enum class AdPosition { Bottom };

struct AdSize {
    int width = 320;
    int height = 50;

    // The anchored adaptive size at a width, in the current orientation.
    static AdSize FullWidthAnchoredAdaptive(int width) { return {width, width > 720 ? 90 : 50}; }
    static AdSize SmartBanner() { return {-1, 50}; }
};

class BannerView : public std::enable_shared_from_this<BannerView> {
public:
    BannerView(std::string unitId, AdSize size, AdPosition position)
        : unitId_(std::move(unitId)), size_(size), position_(position) {}

    // Each load answers after the settings' latency with the loaded or the load-failed event.
    void LoadAd();
    void Show() { visible_ = true; }
    void Hide() { visible_ = false; }
    // Answers of loads under way are dropped.
    void Destroy() { destroyed_ = true; }

    const std::string& GetAdUnitID() const { return unitId_; }
    AdSize Size() const { return size_; }
    AdPosition Position() const { return position_; }
    bool IsLoaded() const { return loaded_; }
    bool IsVisible() const { return visible_; }
    bool IsDestroyed() const { return destroyed_; }
    // Loaded, visible and not destroyed: what a player would see.
    bool IsOnScreen() const { return loaded_ && visible_ && !destroyed_; }

    AdEvent<> OnBannerAdLoaded;
    AdEvent<const AdError&> OnBannerAdLoadFailed;
    AdEvent<const AdValue&> OnAdPaid;

private:
    std::string unitId_;
    AdSize size_;
    AdPosition position_;
    bool loaded_ = false;
    bool visible_ = true;
    bool destroyed_ = false;
};

}  // namespace engine
