/*
 * Follows the remote tier values from the server to the static fields of RemoteConfigVariable.
 * Start sets the server's answer and then creates ServicesInitialize and RemoteConfig on one
 * object; the fetch waits for ready services, and the tiers stay at 4 until a successful fetch has
 * been activated. An update pushed by the service takes another path: it raises OnConfigUpdated on
 * the main thread and leaves the tiers alone.
 */
#include "game/live/thirdparty/RemoteConfig.h"

#include <gtest/gtest.h>

#include <thread>

#include "game/live/ads/RemoteConfigVariable.h"
#include "game/live/thirdparty/LiveServicesFixture.h"
#include "game/live/thirdparty/ServicesInitialize.h"

namespace {

class RemoteConfigTest : public testing_support::LiveServicesFixture {
protected:
    void Start(engine::RemoteValues server, bool fetchSucceeds = true) {
        // The answer and the outcome are set before the components exist, so that the first fetch
        // already meets them.
        services.RemoteConfig().SetServerValues(std::move(server));
        services.RemoteConfig().SetFetchSucceeds(fetchSucceeds);
        auto* object = engine::GameObject::Create("Live");
        object->AddComponent<ServicesInitialize>();
        object->AddComponent<RemoteConfig>();
        RemoteConfig::OnConfigUpdated.Mutable().push_back([this] { ++updates; });
    }
    // Also true after a failed fetch, so a test can wait for either outcome and check the status
    // itself.
    bool Fetched() { return services.RemoteConfig().LastFetchStatus() != engine::FetchStatus::NoFetchYet; }

    int updates = 0;
};

TEST_F(RemoteConfigTest, TiersAreFourUntilAFetchThenTheRemoteValuesOrTheirDefaults) {
    Start({{"ads_tier", 2}});
    EXPECT_EQ(RemoteConfigVariable::AdsTier, 4);
    EXPECT_EQ(RemoteConfigVariable::IAPTier, 4);
    // With no default installed yet, the missing value reads as 0; once the fetch is over the same
    // key reads 3.
    EXPECT_EQ(services.RemoteConfig().GetLong(RemoteConfig::IAPTier), 0);

    ASSERT_TRUE(RunUntil([this] { return Fetched(); }, 200));
    EXPECT_EQ(services.RemoteConfig().GetLong(RemoteConfig::IAPTier), 3) << "the defaults are set";
    EXPECT_EQ(RemoteConfigVariable::AdsTier, 4) << "nothing is written before activation";
    // Activation comes a little after the fetch. It then writes 2, which the server sent, and 3,
    // the default for the key the server left out.
    Step(3);
    EXPECT_EQ(RemoteConfigVariable::AdsTier, 2);
    EXPECT_EQ(RemoteConfigVariable::IAPTier, 3);
    EXPECT_EQ(updates, 0);
}

TEST_F(RemoteConfigTest, AFailedFetchLeavesTheTiersAndRaisesNoUpdate) {
    Start({{"ads_tier", 1}, {"iap_tier", 1}}, false);
    ASSERT_TRUE(RunUntil([this] { return Fetched(); }, 200));
    // Leaves time for an activation that must not happen; it would show as a tier of 1.
    Step(10);
    EXPECT_EQ(services.RemoteConfig().LastFetchStatus(), engine::FetchStatus::Failure);
    EXPECT_EQ(RemoteConfigVariable::AdsTier, 4);
    EXPECT_EQ(RemoteConfigVariable::IAPTier, 4);
    EXPECT_EQ(updates, 0);
}

TEST_F(RemoteConfigTest, WithoutReadyServicesNothingIsFetched) {
    FailDependencies(1);
    Start({{"ads_tier", 1}});
    Step(600);
    // The count is what proves the point, because tiers of 4 would also fit a fetch that failed.
    EXPECT_EQ(services.RemoteConfig().FetchCount(), 0u);
    EXPECT_EQ(RemoteConfigVariable::AdsTier, 4);
}

TEST_F(RemoteConfigTest, AValueBeyondThirtyTwoBitsKeepsItsLowBits) {
    // 2^32 + 1 has the low 32 bits 1, so the tier becomes 1. The value -1 fits into 32 bits and
    // stays as it is.
    Start({{"ads_tier", (std::int64_t{1} << 32) + 1}, {"iap_tier", -1}});
    ASSERT_TRUE(RunUntil([] { return RemoteConfigVariable::AdsTier != 4; }, 200));
    EXPECT_EQ(RemoteConfigVariable::AdsTier, 1);
    EXPECT_EQ(RemoteConfigVariable::IAPTier, -1);
}

TEST_F(RemoteConfigTest, AnUpdateFromTheServiceThreadIsRaisedOnTheMainThreadWithoutActivating) {
    Start({{"ads_tier", 2}});
    ASSERT_TRUE(RunUntil([] { return RemoteConfigVariable::AdsTier == 2; }, 200));
    // A default-constructed id belongs to no thread, so the comparison below also proves that the
    // callback ran.
    std::thread::id raisedOn;
    RemoteConfig::OnConfigUpdated.Mutable().push_back([&raisedOn] { raisedOn = std::this_thread::get_id(); });

    services.RemoteConfig().PublishUpdate({{"ads_tier", 1}});
    EXPECT_EQ(updates, 0) << "raised in the next update, not on the service's thread";
    Step();
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(raisedOn, std::this_thread::get_id());
    EXPECT_EQ(RemoteConfigVariable::AdsTier, 2) << "an update alone activates nothing";
}

}  // namespace
