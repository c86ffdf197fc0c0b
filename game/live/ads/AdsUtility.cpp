#include "game/live/ads/AdsUtility.h"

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

}  // namespace

bool AdsUtility::DefaultAdsRemoved() {
    return OwnedPacks::AdsRemoved();
}

void AdsUtility::ShowInterstitial(Action callback) {
    if (AdsRemoved()) {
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

bool AdsUtility::IsInterAvailable() {
    return Ads<AdNetworkInters>::Get("inters").Available();
}

bool AdsUtility::IsNativeInterAvailable() {
    return Ads<AdNetworkNativeInters>::Get("native-inters-2").Available();
}
