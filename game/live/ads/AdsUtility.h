#pragma once

// The ad policy's calls on the ad units, by key, with the ads-removed gate.

#include <functional>

class AdsUtility {
public:
    using Action = std::function<void()>;

    // Whether the player owns a pack that removes ads (OwnedPacks); tests may put their own in.
    static bool DefaultAdsRemoved();
    static inline std::function<bool()> AdsRemoved = &AdsUtility::DefaultAdsRemoved;

    // Each throws std::out_of_range when its key has no unit.
    static void ShowInterstitial(Action callback);
    static void ShowNativeInter(Action callback);
    static void ShowRewardAds(Action success, Action fail);
    static void ShowRewardAdsForce(Action success, Action fail);
    static void ShowInterOpen(Action callback);
    static bool IsInterAvailable();
    static bool IsNativeInterAvailable();
};
