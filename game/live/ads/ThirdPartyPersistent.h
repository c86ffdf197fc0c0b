#pragma once

// The ad scheduler every screen asks for ads: rewarded ads on request, interstitials when screens
// close (behind a cool-down by ads tier), an automatic interstitial after a quiet period, and a
// native interstitial 5 s after each interstitial request. Lives for the whole run.

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/core/CancellationTokenSource.h"
#include "game/utility/PersistentSingleton.h"

class ThirdPartyPersistent : public PersistentSingleton<ThirdPartyPersistent> {
public:
    using Action = std::function<void()>;

    // The store scene's day count (its game clock's GetDayPast), or none outside the store scene.
    static std::optional<int> StoreDayCount();
    // The scene's coffee-time toast, ended with its animation; a cancelled token makes it jump to
    // its end. Ends at once when the scene has no toast manager.
    static engine::Task<void> SceneCoffeeTimeToast(engine::CancellationToken token);
    // What the policy uses for the two above; tests put their own in.
    static inline std::function<std::optional<int>()> DayCount = &ThirdPartyPersistent::StoreDayCount;
    static inline std::function<engine::Task<void>(engine::CancellationToken)> CoffeeTimeToast =
        &ThirdPartyPersistent::SceneCoffeeTimeToast;

    // The remote configuration's update: keeps the low 32 bits of each tier.
    static void OnConfigUpdated(std::int64_t adsTier, std::int64_t iapTier);

    // Listens to the remote configuration's updates for the rest of the run.
    void Start() override;

    void ShowRewardAds(Action success, Action failure);
    void ShowInterAds();
    void ShowInterAdsAsync();
    void CheckFirstOpen();
    void ResetAutoInterCooldown();
    void ResetAutoInterCooldown(float showTime);
    void ResetInterCoolDown(float cooldownTime);
    void ShowNativeInterAds();
    // The rewarded unit "reward-forced"; a reward restarts the interstitial cool-down and the
    // automatic timer with the tier's periods before success runs.
    void ShowRewardAdsForce(Action success, Action failure);
    // The opening ads of AdsUtility, only while the tier allows the start-up interstitial; they end
    // at once otherwise.
    engine::Task<void> ShowInterOpenAds(engine::CancellationToken token);
    engine::Task<void> ShowAppOpenFirstAds(engine::CancellationToken token);

    bool InterAdsInCoolDown() const { return interAdsInCoolDown; }

private:
    bool Qualifies() const;
    engine::Task<void> CoolDown(float seconds, engine::CancellationToken token);
    engine::Task<void> AutoInter(float seconds, engine::CancellationToken token);
    engine::Task<void> InterAfterCoffee();
    engine::Task<void> NativeAfterWait();

    bool interAdsInCoolDown = false;
    engine::CancellationTokenSource interCancellation;
    engine::CancellationTokenSource autoCancellation;
};
