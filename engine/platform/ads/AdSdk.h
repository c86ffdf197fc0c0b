#pragma once

// The phone's mobile advertising SDK, stood in for on the desktop: consent, initialisation,
// app-state changes and the timing of every answer. Ads themselves are BannerView, FullScreenAd
// and NativeAdLoader. Every answer comes on the main thread, from the engine's frame, after the
// latency of the settings on the engine clock.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/platform/ads/AdNetworkSettings.h"

namespace engine {

class FullScreenAdPresenter;

struct AdError {
    std::string message;
};

struct AdValue {
    std::int64_t valueMicros = 0;
    std::string currencyCode;
};

enum class AppState { Foreground, Background };

class AdSdk {
public:
    using ErrorCallback = std::function<void(std::optional<AdError>)>;

    // Throws std::invalid_argument for settings out of range and keeps the ones before.
    static void Configure(const AdNetworkSettings& settings);
    static const AdNetworkSettings& Settings();
    // Back to default settings, not initialised, no presenter or listeners; pending answers are
    // dropped. A run, and each test, starts this way.
    static void Reset();

    // The stand-in raises every event on the main thread anyway; the switch is kept for callers.
    static void SetRaiseAdEventsOnMainThread(bool enabled);
    static void RequestConsentInfoUpdate(ErrorCallback callback);
    static void LoadAndShowConsentFormIfRequired(ErrorCallback callback);
    static bool ConsentFormShown();
    static bool CanRequestAds();
    static void Initialize(std::function<void()> onComplete);
    static bool IsInitialized();

    // Shows full-screen ads in the window; without one they end at once as the settings say.
    static void SetPresenter(FullScreenAdPresenter* presenter);
    static FullScreenAdPresenter* Presenter();

    static int SubscribeAppState(std::function<void(AppState)> listener);
    static void UnsubscribeAppState(int subscription);
    // Called by whoever sees the application lose or regain the foreground.
    static void NotifyAppState(AppState state);

    // Runs the action on the main thread after `seconds` of scaled engine time, unless Reset
    // comes first. Needs a running engine; without one the action is dropped with an error line.
    static void After(double seconds, std::function<void()> action);
    // The outcome of one load for a unit id: none for a fill, an error for a refused id or no fill.
    static std::optional<AdError> DecideLoad(const std::string& unitId);
    // Loads asked of the network since Reset, for tests and the ad test panel.
    static std::size_t LoadCount();
};

}  // namespace engine
