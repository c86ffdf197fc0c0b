#include "engine/platform/OutsideServices.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/CurrentInstance.h"
#include "engine/platform/ads/AdRevenueService.h"
#include "engine/serial/Json.h"
#include "support/TempDirectory.h"
#include "support/TestWorld.h"

namespace {

using engine::Json;

std::vector<Json> ReadLines(const std::filesystem::path& path) {
    std::vector<Json> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(Json::parse(line));
    }
    return lines;
}

class OutsideServicesTest : public testing_support::TestWorld {
protected:
    testing_support::TempDirectory folder;
};

TEST_F(OutsideServicesTest, EventsReachTheSinkFileWithTheirParametersInOrderAndKind) {
    engine::OutsideServices services(folder.Path());
    services.Analytics().LogEvent(
        "gameplay_booster",
        {{"level_id", std::int64_t{3}}, {"booster_id", std::int64_t{5'000'000'000}}, {"level_time", 12.5}});
    services.Analytics().LogEvent("statistic_tutorial", {{"tutorialKey", std::string("LevelUp")}});

    const auto lines = ReadLines(folder / engine::OutsideServices::kAnalyticsFile);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].dump(),
              R"({"event":"gameplay_booster","parameters":[{"name":"level_id","int":3},)"
              R"({"name":"booster_id","int":5000000000},{"name":"level_time","double":12.5}]})");
    EXPECT_EQ(lines[1]["parameters"][0]["string"], "LevelUp");
}

TEST_F(OutsideServicesTest, AdRevenueIsRecordedInTheSameSinkOnlyOnceAttributionHasStarted) {
    engine::OutsideServices services(folder.Path());
    const engine::AttributedAdRevenue report{"network", "inters", "interstitial", 0.0125, "USD"};
    services.Analytics().LogAdRevenue(report);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Warning, "before the attribution service started"));

    services.Analytics().StartAdRevenueAttribution();
    services.Analytics().LogAdRevenue(report);
    const auto lines = ReadLines(folder / engine::OutsideServices::kAnalyticsFile);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["adRevenue"]["adUnit"], "inters");
    EXPECT_DOUBLE_EQ(lines[0]["adRevenue"]["revenue"].get<double>(), 0.0125);
}

TEST_F(OutsideServicesTest, TheAttributionServiceWritesItsQueuedThenItsLaterReportsToTheRunningSink) {
    engine::OutsideServices services(folder.Path());
    engine::CurrentInstance<engine::OutsideServices>::Publish(&services);
    engine::AdRevenueService::Reset();
    engine::AdRevenueService::LogAdRevenue({"stand-in", "", 0.01, "USD", "banner-unit", "Banner"});
    EXPECT_TRUE(ReadLines(folder / engine::OutsideServices::kAnalyticsFile).empty())
        << "queued until it starts";

    engine::AdRevenueService::Start();
    engine::AdRevenueService::LogAdRevenue({"stand-in", "", 0.02, "USD", "inters-unit", "Interstitial"});
    const auto lines = ReadLines(folder / engine::OutsideServices::kAnalyticsFile);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["adRevenue"]["adUnit"], "banner-unit");
    EXPECT_EQ(lines[1]["adRevenue"]["adFormat"], "Interstitial");
    EXPECT_DOUBLE_EQ(lines[1]["adRevenue"]["revenue"].get<double>(), 0.02);
    EXPECT_EQ(engine::AdRevenueService::Reports().size(), 2u);

    engine::AdRevenueService::Reset();
    engine::CurrentInstance<engine::OutsideServices>::Publish(nullptr);
}

TEST_F(OutsideServicesTest, UncaughtErrorsAreFatalOnlyWithTheOptionAndHandledOnesNever) {
    engine::OutsideServices services(folder.Path());
    services.Crashes().ReportUncaught("before the option");
    services.Crashes().SetReportUncaughtExceptionsAsFatal(true);
    services.Crashes().ReportUncaught("std::runtime_error: boom");
    services.Crashes().LogException("order record missing");

    const auto lines = ReadLines(folder / engine::OutsideServices::kCrashFile);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["fatal"], false);
    EXPECT_EQ(lines[1].dump(), R"({"fatal":true,"error":"std::runtime_error: boom"})");
    EXPECT_EQ(lines[2]["fatal"], false);
}

TEST_F(OutsideServicesTest, DependencyCheckCompletesOffTheMainThreadAfterItsDelayWithTheStatus) {
    engine::OutsideServiceOverrides overrides;
    overrides.dependencyStatus = 3;
    engine::OutsideServices services({}, overrides);
    engine::OutsideServiceSettings settings;
    settings.dependencyCheckSeconds = 2.0;
    services.Configure(settings);
    std::optional<int> status;
    std::thread::id completedOn;
    services.CheckAndFixDependencies([&](int result) {
        status = result;
        completedOn = std::this_thread::get_id();
    });

    Step(60);
    EXPECT_FALSE(status);
    ASSERT_TRUE(RunUntil([&] { return status.has_value(); }, 90));
    EXPECT_EQ(*status, 3) << "the command line's status wins over the file's";
    EXPECT_NE(completedOn, std::this_thread::get_id());
    EXPECT_EQ(engine::OutsideServices::DependencyStatusName(3), "UnavailableMissing");
    EXPECT_EQ(engine::OutsideServices::DependencyStatusName(42), "Unknown(42)");
}

TEST_F(OutsideServicesTest, RemoteValuesReadAsDefaultsUntilAFetchIsActivated) {
    engine::RemoteConfigService remote;
    remote.SetServerValues({{"ads_tier", 2}});
    remote.SetFetchSeconds(1.0);
    remote.SetDefaultsAsync({{"ads_tier", 3}, {"iap_tier", 3}}).Forget();
    EXPECT_EQ(remote.GetLong("ads_tier"), 3);
    EXPECT_EQ(remote.GetLong("unknown"), 0);

    auto fetch = remote.FetchAsync(0.0);
    Step(30);
    EXPECT_EQ(remote.LastFetchStatus(), engine::FetchStatus::NoFetchYet);
    ASSERT_TRUE(RunUntil([&] { return fetch.IsCompleted(); }, 60));
    EXPECT_EQ(remote.LastFetchStatus(), engine::FetchStatus::Success);
    EXPECT_EQ(remote.GetLong("ads_tier"), 3) << "fetched values wait for activation";

    auto activate = remote.ActivateAsync();
    ASSERT_TRUE(RunUntil([&] { return activate.IsCompleted(); }));
    EXPECT_TRUE(activate.Result());
    EXPECT_EQ(remote.GetLong("ads_tier"), 2);
    EXPECT_EQ(remote.GetLong("iap_tier"), 3);

    // A fetch inside the cache expiration is not repeated; one of expiration 0 always is.
    auto cached = remote.FetchAsync(3600.0);
    EXPECT_TRUE(cached.IsCompleted());
    EXPECT_EQ(remote.FetchCount(), 1u);
    remote.SetFetchSucceeds(false);
    auto failed = remote.FetchAsync(0.0);
    ASSERT_TRUE(RunUntil([&] { return failed.IsCompleted(); }, 90));
    EXPECT_EQ(remote.LastFetchStatus(), engine::FetchStatus::Failure);
    EXPECT_EQ(remote.GetLong("ads_tier"), 2);
}

TEST_F(OutsideServicesTest, AnUpdateTellsTheListenersOnAWorkerThreadWithoutActivating) {
    engine::RemoteConfigService remote;
    std::vector<std::thread::id> calls;
    remote.AddUpdateListener([&] { calls.push_back(std::this_thread::get_id()); });
    remote.PublishUpdate({{"ads_tier", 1}});
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_NE(calls[0], std::this_thread::get_id());
    EXPECT_EQ(remote.GetLong("ads_tier"), 0);

    auto activate = remote.ActivateAsync();
    ASSERT_TRUE(RunUntil([&] { return activate.IsCompleted(); }));
    EXPECT_EQ(remote.GetLong("ads_tier"), 1);
}

TEST(RemoteConfigServiceTest, TheValuesFileKeepsWholeNumbersAndRefusesOtherText) {
    engine::ScopedLogCapture logs;
    const auto values = engine::RemoteConfigService::ReadServerValues(
        R"({"ads_tier": 4294967297, "iap_tier": "high", "pack": 2.5, "n": -1})");
    EXPECT_EQ(values, (engine::RemoteValues{{"ads_tier", 4294967297}, {"n", -1}}));
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning, "'iap_tier' is not a whole number"));
    EXPECT_TRUE(engine::RemoteConfigService::ReadServerValues("[1, 2]").empty());
    EXPECT_TRUE(engine::RemoteConfigService::ReadServerValues("{oops").empty());
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "not a JSON object"));
}

}  // namespace
