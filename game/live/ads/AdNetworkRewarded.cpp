/*
 * Keeps one rewarded ad loaded and shows it on request. Update waits for the network to initialise
 * and starts the first load once; LoadNow replaces the held ad, and a failed load schedules
 * LoadNow again through retry_. After a shown ad closes or fails to present, the next load begins.
 */
#include "game/live/ads/AdNetworkRewarded.h"

#include "engine/core/Log.h"
#include "game/live/ads/AdNetworkManager.h"

void AdNetworkRewarded::Update() {
    if (waitingForInitialization_ && AdNetworkManager::Initialized()) {
        waitingForInitialization_ = false;
        LoadNow();
    }
}

void AdNetworkRewarded::OnDestroy() {
    retry_.Cancel();
    if (ad) {
        ad->Destroy();
        ad.reset();
    }
    MonoAds::OnDestroy();
}

void AdNetworkRewarded::LoadNow() {
    engine::Log::Info(std::string(AdNetworkManager::kLogTag) + "[reward][" + key + "] load immediately ...");
    if (ad) {
        ad->Destroy();
        ad.reset();
    }
    const engine::CancellationToken alive = GetDestroyCancellationToken();
    engine::FullScreenAd::Load(
        engine::FullScreenAdKind::Rewarded, UnitId(),
        [this, alive](std::shared_ptr<engine::FullScreenAd> loaded, std::optional<engine::AdError> error) {
            // The load may finish after this unit is destroyed, so the token, captured by value,
            // is checked before any member is touched.
            if (alive.IsCancellationRequested()) {
                return;
            }
            if (!loaded || error) {
                retry_.Start(
                    kRetrySeconds, [this] { LoadNow(); }, GetDestroyCancellationToken());
                return;
            }
            ad = std::move(loaded);
        });
}

void AdNetworkRewarded::Show(std::function<void()> on_failed, std::function<void()> on_completed) {
    if (!Ready()) {
        if (on_failed) {
            on_failed();
        }
        return;
    }
    const engine::CancellationToken alive = GetDestroyCancellationToken();
    ad->OnAdFullScreenContentFailed.Add([this, alive, on_failed](const engine::AdError&) {
        // on_failed runs first and may destroy this unit; the token is therefore tested after it,
        // just before LoadNow.
        if (on_failed) {
            on_failed();
        }
        if (!alive.IsCancellationRequested()) {
            LoadNow();
        }
    });
    ad->OnAdFullScreenContentClosed.Add([this, alive] {
        if (!alive.IsCancellationRequested()) {
            LoadNow();
        }
    });
    // Holds the ad through Show, since a handler that runs LoadNow resets the member ad.
    std::shared_ptr<engine::FullScreenAd> showing = ad;
    showing->Show([on_completed] {
        if (on_completed) {
            on_completed();
        }
    });
}
