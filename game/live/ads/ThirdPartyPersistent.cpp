/*
 * Paces interstitials with two timers. One sets interAdsInCoolDown, which holds back requested
 * ads; the other shows a break by itself and then starts again. Each has its own cancellation
 * source linked to this object's destruction, and a reset cancels the previous wait before
 * starting another. A break may open with a toast, then asks for an interstitial, and a native one
 * follows after a separate wait. The remote tiers decide the durations, and a negative one turns
 * the timer or the request off.
 */
#include "game/live/ads/ThirdPartyPersistent.h"

#include "engine/async/Delay.h"
#include "engine/core/CurrentInstance.h"
#include "engine/core/Log.h"
#include "engine/core/OperationCanceled.h"
#include "engine/core/Ref.h"
#include "engine/platform/OutsideServices.h"
#include "engine/tween/TweenTask.h"
#include "game/data/GameConst.h"
#include "game/live/ads/AdsUtility.h"
#include "game/live/ads/RemoteConfigVariable.h"
#include "game/live/thirdparty/RemoteConfig.h"
#include "game/ui/toast/ToastManager.h"
#include "game/world/clock/GameClock.h"

std::optional<int> ThirdPartyPersistent::StoreDayCount() {
    // No clock gives no value rather than day 0, so callers can tell that no day is known.
    if (const GameClock* clock = GameClock::Instance()) {
        return clock->GetDayPast();
    }
    return std::nullopt;
}

engine::Task<void> ThirdPartyPersistent::SceneCoffeeTimeToast(engine::CancellationToken token) {
    ToastManager* toasts = ToastManager::Instance();
    if (!toasts) {
        // Without a toast manager this finishes at once, and the break goes on without an
        // announcement.
        co_return;
    }
    engine::Tween toast = toasts->ShowCoffeeTimeToast();
    // Jumps to the end rather than stopping where it is, so the banner does not stay up half-shown.
    const auto jump = token.Register([toast]() mutable { toast.Complete(); });
    co_await engine::AwaitTween(toast);
}

void ThirdPartyPersistent::OnConfigUpdated(std::int64_t adsTier, std::int64_t iapTier) {
    // Keeps the low 32 bits, so 4294967298 becomes 2 instead of being clamped.
    RemoteConfigVariable::AdsTier = static_cast<std::int32_t>(static_cast<std::uint32_t>(adsTier));
    RemoteConfigVariable::IAPTier = static_cast<std::int32_t>(static_cast<std::uint32_t>(iapTier));
}

void ThirdPartyPersistent::Start() {
    // A copy on its way out does not listen.
    if (_instance.Get() != this) {
        return;
    }
    RemoteConfig::OnConfigUpdated.Mutable().push_back([] {
        // The services are looked up when the event fires, not captured; without them the tiers
        // stay as they were.
        if (auto* services = engine::CurrentInstance<engine::OutsideServices>::Find()) {
            const engine::RemoteConfigService& remote = services->RemoteConfig();
            OnConfigUpdated(remote.GetLong(RemoteConfig::AdsTier), remote.GetLong(RemoteConfig::IAPTier));
        }
    });
}

bool ThirdPartyPersistent::Qualifies() const {
    const std::optional<int> day = DayCount();
    // The day equal to DayNoAds already qualifies; an unknown day does not.
    return day && *day >= GameConst::DayNoAds;
}

void ThirdPartyPersistent::ShowRewardAds(Action success, Action failure) {
    // Unlike the forced variant, this leaves both interstitial timers alone.
    AdsUtility::ShowRewardAds(std::move(success), std::move(failure));
}

void ThirdPartyPersistent::ShowRewardAdsForce(Action success, Action failure) {
    AdsUtility::ShowRewardAdsForce(
        [self = engine::Ref<ThirdPartyPersistent>(this), success = std::move(success)] {
            // The weak reference covers this object being destroyed while the ad runs: the timers
            // are then skipped, but the success callback still runs.
            if (ThirdPartyPersistent* policy = self.Get()) {
                policy->ResetInterCoolDown(RemoteConfigVariable::GetInterCoolDown());
                policy->ResetAutoInterCooldown(RemoteConfigVariable::GetAutoInterCoolDown());
            }
            if (success) {
                success();
            }
        },
        std::move(failure));
}

engine::Task<void> ThirdPartyPersistent::ShowInterOpenAds(engine::CancellationToken token) {
    if (RemoteConfigVariable::CanShowInterOpen()) {
        co_await AdsUtility::ShowInterOpenAds(std::move(token));
    }
}

engine::Task<void> ThirdPartyPersistent::ShowAppOpenFirstAds(engine::CancellationToken token) {
    // Uses the same tier test as the opening interstitial; below tier 2 the task ends without
    // asking for an ad.
    if (RemoteConfigVariable::CanShowInterOpen()) {
        co_await AdsUtility::ShowAppOpenFirstAds(std::move(token));
    }
}

void ThirdPartyPersistent::ShowInterAds() {
    // Tier 1 gives a cooldown of -1 and stops here; tier 2 gives 120 and goes on.
    if (interAdsInCoolDown || !Qualifies() || RemoteConfigVariable::GetInterCoolDown() < 0.f) {
        return;
    }
    // The auto timer restarts too, so an automatic break does not follow closely on this one.
    ResetInterCoolDown(RemoteConfigVariable::GetInterCoolDown());
    ResetAutoInterCooldown(RemoteConfigVariable::GetAutoInterCoolDown());
    AdsUtility::ShowInterstitial({});
    ShowNativeInterAds();
}

void ThirdPartyPersistent::ShowInterAdsAsync() {
    if (interAdsInCoolDown || !Qualifies() || RemoteConfigVariable::GetInterCoolDown() < 0.f) {
        return;
    }
    InterAfterCoffee().Forget();
}

engine::Task<void> ThirdPartyPersistent::InterAfterCoffee() {
    // The timers restart before the toast, so its length counts towards the cooldown.
    ResetInterCoolDown(RemoteConfigVariable::GetInterCoolDown());
    ResetAutoInterCooldown(RemoteConfigVariable::GetAutoInterCoolDown());
    // No break is announced when no ad can follow it.
    if (CoffeeTimeToast && !AdsUtility::AdsRemoved()) {
        // Waits on the destruction token, because a reset of either timer must not end this break.
        co_await CoffeeTimeToast(GetDestroyCancellationToken());
    }
    AdsUtility::ShowInterstitial({});
    ShowNativeInterAds();
}

void ThirdPartyPersistent::CheckFirstOpen() {
    // Starts the first automatic wait; after that AutoInter renews it itself.
    ResetAutoInterCooldown();
}

void ThirdPartyPersistent::ResetAutoInterCooldown() {
    ResetAutoInterCooldown(RemoteConfigVariable::GetAutoInterCoolDown());
}

void ThirdPartyPersistent::ResetInterCoolDown(float cooldownTime) {
    // A negative time leaves a cooldown already running untouched.
    if (cooldownTime < 0.f) {
        return;
    }
    // The old wait is cancelled first, so that it cannot clear the flag in the middle of the new
    // cooldown.
    interCancellation.Cancel();
    interCancellation =
        engine::CancellationTokenSource::CreateLinkedTokenSource({GetDestroyCancellationToken()});
    if (Qualifies()) {
        CoolDown(cooldownTime, interCancellation.Token()).Forget();
    }
}

engine::Task<void> ThirdPartyPersistent::CoolDown(float seconds, engine::CancellationToken token) {
    // The flag is set before the wait and cleared only when the wait runs to its end.
    interAdsInCoolDown = true;
    co_await engine::Delay(seconds, token);
    interAdsInCoolDown = false;
}

void ThirdPartyPersistent::ResetAutoInterCooldown(float showTime) {
    if (showTime < 0.f) {
        return;
    }
    // Leaves one automatic wait at a time; without this, each reset would add another chain of
    // breaks.
    autoCancellation.Cancel();
    autoCancellation =
        engine::CancellationTokenSource::CreateLinkedTokenSource({GetDestroyCancellationToken()});
    if (Qualifies()) {
        AutoInter(showTime, autoCancellation.Token()).Forget();
    }
}

engine::Task<void> ThirdPartyPersistent::AutoInter(float seconds, engine::CancellationToken token) {
    co_await engine::Delay(seconds, token);
    // With no known day the chain ends here, without a new wait, until something resets the timer.
    if (!DayCount()) {
        co_return;
    }
    // Restarts the requested-ad cooldown as well, so ShowInterAds does not add an ad right after
    // this break.
    ResetInterCoolDown(RemoteConfigVariable::GetInterCoolDown());
    if (CoffeeTimeToast && !AdsUtility::AdsRemoved()) {
        try {
            // This token is cancelled by a reset of the auto timer, for example when ShowInterAds
            // runs during the toast.
            co_await CoffeeTimeToast(token);
        } catch (const engine::OperationCanceled&) {
            // The toast has jumped to its end; the break goes on.
        }
    }
    AdsUtility::ShowInterstitial({});
    // This cancels the token this coroutine was started with, so nothing after it may wait on that
    // token; the native ad below uses the destruction token.
    ResetAutoInterCooldown(RemoteConfigVariable::GetAutoInterCoolDown());
    ShowNativeInterAds();
}

void ThirdPartyPersistent::ShowNativeInterAds() {
    engine::Log::Info("Call show native-inters-2 call");
    // The day is checked when the wait is started and not again when it ends.
    if (!Qualifies()) {
        return;
    }
    NativeAfterWait().Forget();
}

engine::Task<void> ThirdPartyPersistent::NativeAfterWait() {
    // Tied to destruction only, so timer resets during these 5 seconds do not drop the native ad.
    co_await engine::Delay(5.0, GetDestroyCancellationToken());
    engine::Log::Info("Call show native-inters-2 after wait 5s");
    AdsUtility::ShowNativeInter({});
}
