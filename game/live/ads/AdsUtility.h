#pragma once

// The ad policy's calls on the ad units, by key, with the ads-removed gate.

#include <functional>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"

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
    // The opening ads: with ads removed they end at once; otherwise they check once per frame
    // whether the unit ("inters-open-game", "app-open_first") can show and then show it, without a
    // reload after it. A cancelled token ends the wait with engine::OperationCanceled; a unit that
    // goes while it is waited for ends it with a warning.
    static engine::Task<void> ShowInterOpenAds(engine::CancellationToken token);
    static engine::Task<void> ShowAppOpenFirstAds(engine::CancellationToken token);
    static bool IsInterAvailable();
    static bool IsNativeInterAvailable();
};
