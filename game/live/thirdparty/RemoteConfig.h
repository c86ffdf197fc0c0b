#pragma once

// Gives the remote-configuration service its defaults, fetches and activates the remote values
// once per start, and writes the two tiers.

#include <atomic>
#include <functional>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/platform/RemoteConfigService.h"
#include "game/framework/statics/StaticSlot.h"

class RemoteConfig : public engine::Component {
public:
    static constexpr const char* AdsTier = "ads_tier";
    static constexpr const char* IAPTier = "iap_tier";

    // Raised on the main thread, in the update after the service announced new values.
    static constinit inline framework::StaticSlot<std::vector<std::function<void()>>> OnConfigUpdated;

    engine::RemoteValues defaults{{AdsTier, 3}, {IAPTier, 3}};

    void Awake() override;
    void Start() override;
    void Update() override;

    // Reads both tiers from the service into RemoteConfigVariable (the low 32 bits of each).
    static void ReadTiers(const engine::RemoteConfigService& service);

private:
    engine::Task<void> FetchOnceReady();

    // The service may announce from its own thread; the announcements wait here for the main thread.
    static inline std::atomic<int> pendingUpdates = 0;
};
