/*
 * Sends each ad request to the unit under a fixed key. The interstitial, native and app-open calls
 * first ask AdsRemoved and, when it says yes, skip the ad; the reward calls do not ask. The two
 * opening coroutines wait in WaitUntilShowable until their unit can show, then show it.
 */
#include "game/live/ads/AdsUtility.h"

#include "engine/async/NextFrame.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "game/live/ads/AdNetworkAppOpen.h"
#include "game/live/ads/AdNetworkInters.h"
#include "game/live/ads/AdNetworkNativeInters.h"
#include "game/live/ads/Ads.h"
#include "game/live/ads/IReward.h"
#include "game/live/packs/OwnedPacks.h"

namespace {

void Run(const AdsUtility::Action& action) {
    if (action) {
        action();
    }
}

// Waits a frame at a time until the unit under key can show; nullptr when it went meanwhile.
template <class Unit, class CanShow>
engine::Task<Unit*> WaitUntilShowable(std::string key, CanShow canShow, engine::CancellationToken token) {
    // The weak reference turns null when the unit is destroyed, so the loop tests it again after
    // each frame. A unit that can show at once is returned without waiting a frame.
    const engine::Ref<Unit> unit(&Ads<Unit>::Get(key));
    while (unit && !canShow(*unit.Get())) {
        co_await engine::NextFrame(token);
    }
    if (!unit) {
        engine::Log::Warning("the ad unit '" + key + "' went before it could show");
    }
    co_return unit.Get();
}

}  // namespace

bool AdsUtility::DefaultAdsRemoved() {
    return OwnedPacks::AdsRemoved();
}

void AdsUtility::ShowInterstitial(Action callback) {
    if (AdsRemoved()) {
        // The callback still runs, so the caller's flow goes on as if an ad had closed.
        Run(callback);
        return;
    }
    Ads<AdNetworkInters>::Get("inters").Show(std::move(callback), true);
}

void AdsUtility::ShowNativeInter(Action callback) {
    if (AdsRemoved()) {
        Run(callback);
        return;
    }
    Ads<AdNetworkNativeInters>::Get("native-inters-2").Show(std::move(callback), true);
}

void AdsUtility::ShowRewardAds(Action success, Action fail) {
    // Show takes the failure callback first, so the two arguments trade places here.
    Ads<IReward>::Get("reward").Show(std::move(fail), std::move(success));
}

void AdsUtility::ShowRewardAdsForce(Action success, Action fail) {
    Ads<IReward>::Get("reward-forced").Show(std::move(fail), std::move(success));
}

void AdsUtility::ShowInterOpen(Action callback) {
    if (AdsRemoved()) {
        Run(callback);
        return;
    }
    Ads<AdNetworkInters>::Get("inters-open-game").Show(std::move(callback), false);
}

engine::Task<void> AdsUtility::ShowInterOpenAds(engine::CancellationToken token) {
    if (AdsRemoved()) {
        co_return;
    }
    AdNetworkInters* unit = co_await WaitUntilShowable<AdNetworkInters>(
        "inters-open-game", [](AdNetworkInters& inters) { return inters.Available(); }, token);
    if (unit) {
        // No callback is passed, so the coroutine ends without waiting for the ad to close.
        unit->Show({}, false);
    }
}

engine::Task<void> AdsUtility::ShowAppOpenFirstAds(engine::CancellationToken token) {
    if (AdsRemoved()) {
        co_return;
    }
    AdNetworkAppOpen* unit = co_await WaitUntilShowable<AdNetworkAppOpen>(
        "app-open_first", [](const AdNetworkAppOpen& appOpen) { return appOpen.IsAdAvailable(); }, token);
    if (unit) {
        unit->Show();
    }
}

bool AdsUtility::IsInterAvailable() {
    // Asks the unit alone, without the ads-removed gate.
    return Ads<AdNetworkInters>::Get("inters").Available();
}

bool AdsUtility::IsNativeInterAvailable() {
    return Ads<AdNetworkNativeInters>::Get("native-inters-2").Available();
}
