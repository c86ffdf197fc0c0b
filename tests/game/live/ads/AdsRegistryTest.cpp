#include <gtest/gtest.h>

#include "AdsTestWorld.h"
#include "game/live/ads/AdNetworkInters.h"
#include "game/live/ads/AdNetworkRewarded.h"
#include "game/live/ads/Ads.h"

namespace {

using AdsRegistryTest = testing_support::AdsTestWorld;

TEST_F(AdsRegistryTest, AUnitIsFoundUnderItsTypeAndInterfaceUntilItIsDestroyed) {
    AdNetworkInters* inters = AddUnit<AdNetworkInters>("inters");
    EXPECT_EQ(inters->UnitId(), "vantor/inters/shop-0001");
    EXPECT_EQ(&Ads<AdNetworkInters>::Get("inters"), inters);
    EXPECT_EQ(&Ads<IInters>::Get("inters"), static_cast<IInters*>(inters));
    EXPECT_TRUE(Logs().Contains("add inters AdNetworkInters"));

    engine::Object::DestroyImmediate(&inters->GetGameObject());
    AdNetworkInters* unit = nullptr;
    IInters* format = nullptr;
    EXPECT_FALSE(Ads<AdNetworkInters>::TryGet("inters", unit));
    EXPECT_FALSE(Ads<IInters>::TryGet("inters", format));
    EXPECT_THROW(Ads<IInters>::Get("inters"), std::out_of_range);
}

TEST_F(AdsRegistryTest, AKeyMissingFromTheTableBecomesADiagnosticUnitIdThatTheNetworkRefuses) {
    StartNetwork();
    AdNetworkInters* inters = AddUnit<AdNetworkInters>("inters-open-game");
    EXPECT_EQ(inters->UnitId(), "not found id for key inters-open-game");
    Step(2);
    EXPECT_FALSE(inters->Available());
    EXPECT_TRUE(inters->RetryPending());
}

TEST_F(AdsRegistryTest, ASecondUnitUnderATakenKeyFailsAndTheFirstStays) {
    AdNetworkRewarded* first = AddUnit<AdNetworkRewarded>("reward");
    engine::GameObject* second = engine::GameObject::Create("Second");
    second->AddComponent<AdNetworkRewarded>("reward");
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "already registered under key 'reward'"));
    engine::Object::DestroyImmediate(second);
    EXPECT_EQ(&Ads<IReward>::Get("reward"), static_cast<IReward*>(first));
}

TEST(AdsConfigsTest, FilterKeepsTableOrderAndAnEmptyPrefixKeepsAll) {
    const AdsConfigs table(R"({"native": "a", "native-inters-2": "b", "inters": "c"})");
    EXPECT_EQ(table.Filter("").size(), 3u);
    const AdsConfigs::Entries natives = table.Filter("native");
    ASSERT_EQ(natives.size(), 2u);
    EXPECT_EQ(natives[1].first, "native-inters-2");
    EXPECT_EQ(table.Filter("native-inters"), (AdsConfigs::Entries{{"native-inters-2", "b"}}));
    EXPECT_THROW(table["missing"], std::out_of_range);
    EXPECT_THROW(AdsConfigs(R"({"inters": 3})"), std::invalid_argument);
    EXPECT_THROW(AdsConfigs("[]"), std::invalid_argument);
}

}  // namespace
