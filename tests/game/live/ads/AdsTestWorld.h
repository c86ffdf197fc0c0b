#pragma once

#include <fstream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/ads/AdRevenueService.h"
#include "engine/platform/ads/AdSdk.h"
#include "game/GameTestWorld.h"
#include "game/live/ads/AdNetworkManager.h"
#include "game/live/ads/AdsConfigs.h"
#include "support/TempDirectory.h"

namespace testing_support {

// A fresh run of the ad stack over the shipped unit table: a network with no latency unless a
// test sets one, and the manager started.
class AdsTestWorld : public GameTestWorld {
protected:
    AdsTestWorld() {
        ResetAds();
        GetEngine().Assets().SetRoot(SHOP_ASSETS_DIR);
        engine::AdNetworkSettings settings;
        settings.loadLatencySeconds = 0.0;
        settings.initLatencySeconds = 0.0;
        engine::AdSdk::Configure(settings);
    }
    ~AdsTestWorld() override { ResetAds(); }

    static void ResetAds() {
        engine::AdSdk::Reset();
        engine::AdRevenueService::Reset();
        AdNetworkManager::ResetForNewRun();
        AdsConfigs::ClearCache();
    }

    void Configure(const std::function<void(engine::AdNetworkSettings&)>& change) {
        engine::AdNetworkSettings settings = engine::AdSdk::Settings();
        change(settings);
        engine::AdSdk::Configure(settings);
    }

    // Starts the manager and steps until the network is initialised.
    void StartNetwork() {
        engine::GameObject::Create("AdNetworkManager")->AddComponent<AdNetworkManager>();
        ASSERT_TRUE(RunUntil([] { return AdNetworkManager::Initialized(); }));
    }

    // Units made from now on read this unit table in place of the shipped one.
    void UseUnitTable(const std::string& json) {
        std::ofstream(tableFolder_ / "ads_config.json") << json;
        GetEngine().Assets().SetRoot(tableFolder_.Path());
        GetEngine().Assets().RegisterFile("ads_config", "ads_config.json");
        AdsConfigs::ClearCache();
    }

    template <class T, class... Args>
    T* AddUnit(Args&&... args) {
        return engine::GameObject::Create("AdUnit")->AddComponent<T>(std::forward<Args>(args)...);
    }

private:
    TempDirectory tableFolder_;
};

}  // namespace testing_support
