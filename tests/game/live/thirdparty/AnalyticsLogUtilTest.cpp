/*
 * Checks which analytics events are sent, when, and with which parameters. The tests call
 * AnalyticsLogUtil and read back the JSON lines from the fixture's analytics file. Gameplay events
 * are written at once, even with no ServicesInitialize in the scene, while statistics are held
 * until the dependency check has passed and then go out in the order they were logged. The last
 * test follows the crash reporting switch instead and reads the crash file.
 */
#include "game/live/thirdparty/AnalyticsLogUtil.h"

#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/Time.h"
#include "game/live/thirdparty/AnalyticsParam.h"
#include "game/live/thirdparty/CrashReportSetup.h"
#include "game/live/thirdparty/LiveServicesFixture.h"
#include "game/live/thirdparty/ServicesInitialize.h"
#include "game/utility/IGameClock.h"

namespace {

// A fixed clock. Day 4 comes back as level_id and level time 95 as level_time in the booster
// event, and the two numbers differ so that a mix-up would show. Listeners can be dropped because
// this time never changes.
class StoreClock final : public engine::Component, public IGameClock {
public:
    engine::DateTime GameTime() const override { return {}; }
    void AddTimeChangedListener(TimeChangedListener) override {}
    int GetDayPast() const override { return 4; }
    int GetLevelTime() const override { return 95; }
};

class AnalyticsLogUtilTest : public testing_support::LiveServicesFixture {
protected:
    // A separate call and not part of the constructor, so that a test can log events or set a
    // failing dependency check before the services start.
    void StartServices() { engine::GameObject::Create("Services")->AddComponent<ServicesInitialize>(); }
};

TEST_F(AnalyticsLogUtilTest, GameplayEventsAreSentAtOnceWithTheirParametersInOrder) {
    // The clock is not passed to the logger; its presence in the scene is enough for the booster
    // event to find it.
    engine::GameObject::Create("Clock")->AddComponent<StoreClock>();
    AnalyticsLogUtil::LogGamePlayBooster(AnalyticsParam::AUTO_CASH);
    AnalyticsLogUtil::LogPlayerInfo(AnalyticsParam::USER_GENDER, 1);
    AnalyticsLogUtil::LogPlayerInfo(AnalyticsParam::USER_MAID, 2);

    const auto events = Events();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].dump(), R"({"event":"gameplay_booster","parameters":[{"name":"level_id","int":4},)"
                                R"({"name":"booster_id","int":10},{"name":"level_time","int":95}]})");
    EXPECT_EQ(events[1]["parameters"][0]["name"], "user_gender");
    EXPECT_EQ(events[2]["parameters"][0].dump(), R"({"name":"user_maid","int":2})");
}

TEST_F(AnalyticsLogUtilTest, ABoosterWithoutAStoreClockIsRefusedWithAnError) {
    AnalyticsLogUtil::LogGamePlayBooster(AnalyticsParam::FAST_SHIP);
    // The event is dropped whole; it is not sent with the clock's parameters left out.
    EXPECT_TRUE(Events().empty());
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "no store clock"));
}

TEST_F(AnalyticsLogUtilTest, StatisticsWaitForReadinessAndCarryTheTimeOfSending) {
    AnalyticsLogUtil::LogStatistic(AnalyticsParam::STATISTIC_LOAD_ADS_START);
    AnalyticsLogUtil::LogStatisticTutorial(AnalyticsParam::STATISTIC_TUTORIAL, "FirstGuide", 3);
    StartServices();
    // Thirty frames end before the one-second dependency check does, so both statistics must still
    // be waiting.
    Step(30);
    EXPECT_FALSE(ServicesInitialize::Available());
    EXPECT_TRUE(Events().empty());

    ASSERT_TRUE(RunUntil([] { return ServicesInitialize::Available(); }, 60));
    // Taken after readiness but before the step that sends. A time stamp not below this value
    // therefore comes from the sending and not from the earlier LogStatistic call.
    const double readyAt = engine::Time::RealtimeSinceStartup();
    Step();
    const auto events = Events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["event"], "statistic_load_start");
    EXPECT_GE(events[0]["parameters"][0]["double"].get<double>(), readyAt);
    // The time stamp differs from run to run, so its own value is put into the expected text. The
    // comparison still fixes the names, types and order of the three parameters.
    EXPECT_EQ(events[1]["parameters"].dump(),
              R"([{"name":"time_stamp","double":)" + events[1]["parameters"][0]["double"].dump() +
                  R"(},{"name":"tutorialKey","string":"FirstGuide"},{"name":"step","int":3}])");
    EXPECT_TRUE(services.Crashes().ReportUncaughtExceptionsAsFatal());
}

TEST_F(AnalyticsLogUtilTest, AFailedCheckSendsNoStatisticButStillTheGameplayEvents) {
    FailDependencies(4);
    StartServices();
    AnalyticsLogUtil::LogStatistic(AnalyticsParam::STATISTIC_LOAD_ADS_CALL);
    Step(600);
    AnalyticsLogUtil::LogPlayerInfo(AnalyticsParam::USER_GENDER, 0);

    EXPECT_FALSE(ServicesInitialize::Available());
    ASSERT_EQ(Events().size(), 1u);
    EXPECT_EQ(Events()[0]["event"], "gameplay_user");
    // The status 4 set above appears in the log under this name.
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "UnavailablePermission"));
    EXPECT_FALSE(services.Crashes().ReportUncaughtExceptionsAsFatal());
}

TEST_F(AnalyticsLogUtilTest, AnUncaughtErrorIsReportedFatalOnceTheCrashSetUpHasRun) {
    auto* object = engine::GameObject::Create("Services");
    object->AddComponent<ServicesInitialize>();
    ASSERT_TRUE(RunUntil([] { return ServicesInitialize::Available(); }, 90));
    // Readiness has already turned the switch on. Without turning it off here, the assertion below
    // would pass even if CrashReportSetup did nothing.
    services.Crashes().SetReportUncaughtExceptionsAsFatal(false);
    object->AddComponent<CrashReportSetup>();
    Step(2);
    ASSERT_TRUE(services.Crashes().ReportUncaughtExceptionsAsFatal()) << "the set-up turns it on once more";

    services.Crashes().ReportUncaught("std::out_of_range: vector");
    const auto reports = Lines(engine::OutsideServices::kCrashFile);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].dump(), R"({"fatal":true,"error":"std::out_of_range: vector"})");
}

}  // namespace
