#include "game/live/ads/AdNetworkManager.h"

#include <map>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/ads/AdSdk.h"
#include "game/framework/statics/StaticSlots.h"
#include "game/live/ads/AdsConfigs.h"

namespace {

struct ManagerState {
    std::map<int, OnAdsCallbackHandler<AdsState>> m_on_ads_callback_state_handler;
    int nextHandlerId = 1;
    bool m_initialized = false;
    AdsState m_ads_state = AdsState::None;
    bool started = false;
};

ManagerState& State() {
    static ManagerState state;
    return state;
}

void LogLine(const std::string& text) {
    engine::Log::Info(std::string(AdNetworkManager::kLogTag) + text);
}

void LogError(const engine::AdError& error) {
    engine::Log::Error(std::string(AdNetworkManager::kLogTag) + error.message);
}

}  // namespace

int AdNetworkManager::RegisterEvent(OnAdsCallbackHandler<AdsState> handler) {
    const int id = State().nextHandlerId++;
    State().m_on_ads_callback_state_handler.emplace(id, handler);
    handler(State().m_ads_state);
    return id;
}

void AdNetworkManager::UnRegisterEvent(int handlerId) {
    State().m_on_ads_callback_state_handler.erase(handlerId);
}

bool AdNetworkManager::Initialized() {
    return State().m_initialized;
}

AdsState AdNetworkManager::AdsStatus() {
    return State().m_ads_state;
}

void AdNetworkManager::Skip() {
    const AdsState previous = State().m_ads_state;
    if (previous == AdsState::Skip) {
        return;
    }
    State().m_ads_state = AdsState::Skip;
    if (previous == AdsState::Initialized) {
        Notify(AdsState::Skip);
    }
}

void AdNetworkManager::ResetForNewRun() {
    State() = ManagerState{};
}

void AdNetworkManager::Notify(AdsState state) {
    const auto handlers = State().m_on_ads_callback_state_handler;
    for (const auto& [id, handler] : handlers) {
        if (State().m_on_ads_callback_state_handler.count(id) != 0) {
            handler(state);
        }
    }
}

void AdNetworkManager::OnInitialized() {
    LogLine("[manager] initialized");
    State().m_initialized = true;
    if (State().m_ads_state != AdsState::Skip) {
        State().m_ads_state = AdsState::Initialized;
        Notify(AdsState::Initialized);
    }
}

void AdNetworkManager::Awake() {
    // A new run (each test's) starts the ad stack afresh: the manager, the network and the unit ids.
    static const bool tracked = [] {
        framework::StaticSlots::Track(
            [](void*) {
                ResetForNewRun();
                engine::AdSdk::Reset();
                AdsConfigs::ClearCache();
            },
            nullptr);
        return true;
    }();
    (void)tracked;
}

void AdNetworkManager::Start() {
    if (State().started) {
        return;
    }
    State().started = true;
    engine::AdSdk::SetRaiseAdEventsOnMainThread(true);
    engine::AdSdk::RequestConsentInfoUpdate([](std::optional<engine::AdError> updateError) {
        if (updateError) {
            LogError(*updateError);
            return;
        }
        engine::AdSdk::LoadAndShowConsentFormIfRequired([](std::optional<engine::AdError> formError) {
            if (formError) {
                LogError(*formError);
                return;
            }
            if (!engine::AdSdk::CanRequestAds()) {
                return;
            }
            LogLine("[manager] initializing ...");
            engine::AdSdk::Initialize(&AdNetworkManager::OnInitialized);
        });
    });
}

void AdNetworkManager::OnApplicationPause(bool paused) {
    engine::AdSdk::NotifyAppState(paused ? engine::AppState::Background : engine::AppState::Foreground);
}
