#pragma once

// The ad manager: obtains consent, initialises the ad network once per run and keeps the state
// every unit follows. Its data is static, shared by every scene.

#include <functional>

#include "engine/core/Component.h"
#include "game/live/ads/AdsState.h"

template <class T>
using OnAdsCallbackHandler = std::function<void(T ads_state)>;

class AdNetworkManager : public engine::Component {
public:
    static constexpr int kExecutionOrder = -999;
    // Every developer line of the ad adapter begins with this.
    static constexpr const char* kLogTag = "[Vantor]";

    // Appends the handler and calls it at once with the current state; returns its id.
    static int RegisterEvent(OnAdsCallbackHandler<AdsState> on_ads_callback_state_handler);
    static void UnRegisterEvent(int handlerId);
    static bool Initialized();
    static AdsState AdsStatus();
    // Switches every non-rewarded ad off for the rest of the run.
    static void Skip();
    // Forgets the run's state and handlers; the next manager starts again.
    static void ResetForNewRun();

    void Awake() override;
    void Start() override;
    // The stand-in network hears of the app leaving and regaining the foreground from here.
    void OnApplicationPause(bool paused) override;

private:
    static void Notify(AdsState state);
    static void OnInitialized();
};
