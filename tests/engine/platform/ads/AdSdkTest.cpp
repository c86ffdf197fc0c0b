#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/ads/AdSdk.h"
#include "engine/platform/ads/FullScreenAd.h"
#include "support/TestWorld.h"

namespace {

class AdSdkTest : public testing_support::TestWorld {
protected:
    AdSdkTest() { engine::AdSdk::Reset(); }
    ~AdSdkTest() override { engine::AdSdk::Reset(); }

    std::shared_ptr<engine::FullScreenAd> LoadNow(engine::FullScreenAdKind kind, const std::string& unitId) {
        std::shared_ptr<engine::FullScreenAd> result;
        engine::FullScreenAd::Load(kind, unitId, [&](auto ad, auto) { result = ad; });
        RunUntil([&] { return result != nullptr; });
        return result;
    }
};

TEST_F(AdSdkTest, ALoadAnswersAfterTheSettingsLatencyOnTheEngineClock) {
    engine::AdNetworkSettings settings;
    settings.loadLatencySeconds = 2.0;
    engine::AdSdk::Configure(settings);
    bool answered = false;
    engine::FullScreenAd::Load(engine::FullScreenAdKind::Interstitial, "vantor/inters/1",
                               [&](auto ad, auto error) { answered = ad && !error; });
    Step(60 * 2 - 6);
    EXPECT_FALSE(answered);
    Step(8);
    EXPECT_TRUE(answered);
}

TEST_F(AdSdkTest, AMalformedUnitIdOrNoFillAnswersWithAnError) {
    std::vector<std::string> errors;
    auto record = [&](std::shared_ptr<engine::FullScreenAd> ad, std::optional<engine::AdError> error) {
        EXPECT_EQ(ad, nullptr);
        errors.push_back(error ? error->message : "");
    };
    engine::FullScreenAd::Load(engine::FullScreenAdKind::Rewarded, "not found id for key reward", record);
    engine::AdNetworkSettings settings;
    settings.fill = 0.0;
    engine::AdSdk::Configure(settings);
    engine::FullScreenAd::Load(engine::FullScreenAdKind::Rewarded, "vantor/reward/1", record);
    Step(60);
    EXPECT_EQ(errors,
              (std::vector<std::string>{"invalid ad unit id 'not found id for key reward'", "no fill"}));
}

TEST_F(AdSdkTest, WithoutAWindowAFullScreenAdEndsAtOnceAsTheSettingsSay) {
    for (const bool closeEarly : {false, true}) {
        engine::AdNetworkSettings settings;
        settings.closeEarly = closeEarly;
        engine::AdSdk::Configure(settings);
        auto ad = LoadNow(engine::FullScreenAdKind::Rewarded, "vantor/reward/1");
        ASSERT_TRUE(ad);
        std::vector<std::string> events;
        ad->OnAdFullScreenContentClosed.Add([&] { events.push_back("closed"); });
        ad->OnAdPaid.Add(
            [&](const engine::AdValue& value) { events.push_back(std::to_string(value.valueMicros)); });
        ad->Show([&] { events.push_back("reward"); });
        const std::vector<std::string> expected = closeEarly
                                                      ? std::vector<std::string>{"12000", "closed"}
                                                      : std::vector<std::string>{"12000", "reward", "closed"};
        EXPECT_EQ(events, expected) << "close early " << closeEarly;
        EXPECT_FALSE(ad->CanShowAd());
    }
}

TEST_F(AdSdkTest, ResetDropsAnswersStillUnderWay) {
    bool answered = false;
    engine::FullScreenAd::Load(engine::FullScreenAdKind::AppOpen, "vantor/app-open/1",
                               [&](auto, auto) { answered = true; });
    engine::AdSdk::Reset();
    Step(120);
    EXPECT_FALSE(answered);
}

struct BadSettings {
    const char* text;
    const char* error;
};

TEST(AdNetworkSettingsTest, MissingMembersKeepDefaultsAndBadOnesAreNamed) {
    const engine::AdNetworkSettings read =
        engine::AdNetworkSettings::FromJson(R"({"fill": 0.25, "close_early": true})");
    EXPECT_DOUBLE_EQ(read.fill, 0.25);
    EXPECT_TRUE(read.closeEarly);
    EXPECT_DOUBLE_EQ(read.loadLatencySeconds, engine::AdNetworkSettings{}.loadLatencySeconds);
    for (const BadSettings& bad :
         {BadSettings{"[1]", "not a JSON object"}, BadSettings{R"({"fill": "all"})", "'fill'"},
          BadSettings{R"({"fill": 1.5})", "fill must be from 0 to 1"},
          BadSettings{R"({"ad_seconds": -1})", "must not be negative"}}) {
        try {
            engine::AdNetworkSettings::FromJson(bad.text);
            ADD_FAILURE() << bad.text << " was read";
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(bad.error), std::string::npos) << error.what();
        }
    }
}

}  // namespace
