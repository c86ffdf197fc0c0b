#include "engine/platform/ads/AdSdk.h"

#include <algorithm>
#include <map>
#include <utility>

#include "engine/async/Delay.h"
#include "engine/async/Task.h"
#include "engine/async/TaskScheduler.h"
#include "engine/core/CancellationTokenSource.h"
#include "engine/core/CurrentInstance.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace engine {

namespace {

struct SdkState {
    AdNetworkSettings settings;
    CancellationTokenSource pending;
    FullScreenAdPresenter* presenter = nullptr;
    std::map<int, std::function<void(AppState)>> appStateListeners;
    int nextSubscription = 1;
    std::size_t loads = 0;
    bool initialized = false;
    bool initializing = false;
    bool consentFormShown = false;
};

SdkState& State() {
    static SdkState state;
    return state;
}

Task<void> RunAfter(double seconds, std::function<void()> action, CancellationToken token) {
    co_await Delay(seconds, DelayType::Scaled, token);
    action();
}

}  // namespace

void AdSdk::Configure(const AdNetworkSettings& settings) {
    settings.Validate();
    State().settings = settings;
}

const AdNetworkSettings& AdSdk::Settings() {
    return State().settings;
}

void AdSdk::Reset() {
    SdkState& state = State();
    state.pending.Cancel();
    state = SdkState{};
}

void AdSdk::SetRaiseAdEventsOnMainThread(bool) {}

void AdSdk::RequestConsentInfoUpdate(ErrorCallback callback) {
    After(State().settings.initLatencySeconds, [callback = std::move(callback)] {
        const std::string& error = State().settings.consentError;
        callback(error.empty() ? std::nullopt : std::optional<AdError>(AdError{error}));
    });
}

void AdSdk::LoadAndShowConsentFormIfRequired(ErrorCallback callback) {
    if (!State().settings.consentFormRequired) {
        callback(std::nullopt);
        return;
    }
    // The stand-in's form is agreed to as soon as it is shown.
    After(State().settings.initLatencySeconds, [callback = std::move(callback)] {
        State().consentFormShown = true;
        callback(std::nullopt);
    });
}

bool AdSdk::ConsentFormShown() {
    return State().consentFormShown;
}

bool AdSdk::CanRequestAds() {
    return State().settings.canRequestAds;
}

void AdSdk::Initialize(std::function<void()> onComplete) {
    State().initializing = true;
    After(State().settings.initLatencySeconds, [onComplete = std::move(onComplete)] {
        State().initialized = true;
        if (onComplete) {
            onComplete();
        }
    });
}

bool AdSdk::IsInitialized() {
    return State().initialized;
}

void AdSdk::SetPresenter(FullScreenAdPresenter* presenter) {
    State().presenter = presenter;
}

FullScreenAdPresenter* AdSdk::Presenter() {
    return State().presenter;
}

int AdSdk::SubscribeAppState(std::function<void(AppState)> listener) {
    const int subscription = State().nextSubscription++;
    State().appStateListeners.emplace(subscription, std::move(listener));
    return subscription;
}

void AdSdk::UnsubscribeAppState(int subscription) {
    State().appStateListeners.erase(subscription);
}

void AdSdk::NotifyAppState(AppState state) {
    const auto listeners = State().appStateListeners;
    for (const auto& [subscription, listener] : listeners) {
        if (State().appStateListeners.count(subscription) != 0) {
            listener(state);
        }
    }
}

void AdSdk::After(double seconds, std::function<void()> action) {
    if (!CurrentInstance<TaskScheduler>::Find()) {
        Log::Error("ad network: no running engine to deliver an answer on");
        return;
    }
    RunAfter(seconds, std::move(action), State().pending.Token()).Forget();
}

std::optional<AdError> AdSdk::DecideLoad(const std::string& unitId) {
    ++State().loads;
    const bool malformed =
        unitId.empty() || std::any_of(unitId.begin(), unitId.end(), [](char c) { return c == ' '; });
    if (malformed) {
        return AdError{"invalid ad unit id '" + unitId + "'"};
    }
    const double fill = State().settings.fill;
    if (fill >= 1.0 || (fill > 0.0 && Random::Value() < fill)) {
        return std::nullopt;
    }
    return AdError{"no fill"};
}

std::size_t AdSdk::LoadCount() {
    return State().loads;
}

}  // namespace engine
