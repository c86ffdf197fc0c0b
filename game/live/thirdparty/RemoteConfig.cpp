#include "game/live/thirdparty/RemoteConfig.h"

#include <cstdint>

#include "engine/async/WaitUntil.h"
#include "engine/core/CurrentInstance.h"
#include "engine/core/Log.h"
#include "engine/core/OperationCanceled.h"
#include "engine/platform/OutsideServices.h"
#include "game/live/ads/RemoteConfigVariable.h"
#include "game/live/thirdparty/ServicesInitialize.h"

void RemoteConfig::Awake() {
    // A new run (each test's) starts from the tiers of a fresh start.
    static const bool tracked = [] {
        framework::StaticSlots::Track(
            [](void*) {
                RemoteConfigVariable::Reset();
                pendingUpdates.store(0);
            },
            nullptr);
        return true;
    }();
    (void)tracked;
}

void RemoteConfig::Start() {
    FetchOnceReady().Forget();
}

void RemoteConfig::Update() {
    for (int pending = pendingUpdates.exchange(0); pending > 0; --pending) {
        // A handler may subscribe another; the copy keeps this round to those subscribed before it.
        const std::vector<std::function<void()>> handlers = OnConfigUpdated.Get();
        for (const auto& handler : handlers) {
            handler();
        }
    }
}

void RemoteConfig::ReadTiers(const engine::RemoteConfigService& service) {
    RemoteConfigVariable::AdsTier =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(service.GetLong(AdsTier)));
    RemoteConfigVariable::IAPTier =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(service.GetLong(IAPTier)));
}

engine::Task<void> RemoteConfig::FetchOnceReady() {
    const engine::CancellationToken token = GetDestroyCancellationToken();
    // Named: g++ 12 destroys a lambda temporary inside a co_await operand twice.
    auto available = [] { return ServicesInitialize::Available(); };
    co_await engine::WaitUntil(available, token);
    auto* services = engine::CurrentInstance<engine::OutsideServices>::Find();
    if (!services) {
        engine::Log::Error("RemoteConfig: no outside services are running; the tiers stay as they are");
        co_return;
    }
    engine::RemoteConfigService& service = services->RemoteConfig();
    // Each step goes on whether the one before succeeded or not, as its result is not ours to judge.
    auto setDefaults = service.SetDefaultsAsync(defaults);
    auto defaultsSet = [&setDefaults] { return setDefaults.IsCompleted(); };
    co_await engine::WaitUntil(defaultsSet, token);
    service.AddUpdateListener([] { pendingUpdates.fetch_add(1); });
    co_await service.FetchAsync(0.0);
    if (token.IsCancellationRequested() || service.LastFetchStatus() != engine::FetchStatus::Success) {
        co_return;
    }
    auto activate = service.ActivateAsync();
    auto activated = [&activate] { return activate.IsCompleted(); };
    co_await engine::WaitUntil(activated, token);
    ReadTiers(service);
}
