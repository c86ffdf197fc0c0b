/*
 * Checks that tutorial progress published through IOnStatisticTutorial ends up as analytics
 * events. The test creates neither the logger nor ServicesInitialize by hand: loading the services
 * in the constructor brings them up. Progress published before they are ready is held back and
 * then sent in the order of publishing.
 */
#include "game/live/thirdparty/TutorialStatisticLogger.h"

#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"
#include "game/content/GameServiceTypes.h"
#include "game/framework/services/Service.h"
#include "game/live/thirdparty/LiveServicesFixture.h"
#include "game/live/thirdparty/ServicesInitialize.h"
#include "game/tutorial/IOnStatisticTutorial.h"

namespace {

// The run booted from the shipped global-services list over the stand-in outside services.
class TutorialStatisticLoggerTest : public testing_support::LiveServicesFixture {
protected:
    TutorialStatisticLoggerTest() {
        // Set before the services are loaded, since their list comes from the assets under this
        // root.
        GetEngine().Assets().SetRoot(SHOP_ASSETS_DIR);
        RegisterGameServiceTypes();
        Vantor::Dravo::Runtime::Service::OnAfterAssembliesLoaded();
    }
};

TEST_F(TutorialStatisticLoggerTest, ATutorialsProgressReachesTheAnalyticsOnceTheServicesAreReady) {
    IOnStatisticTutorial::Publish("FirstGuide", 0);
    IOnStatisticTutorial::Publish("CheckOutCustomersPaymentShow", 2);
    Step(5);
    EXPECT_TRUE(Events().empty()) << "statistics wait for the services";

    ASSERT_TRUE(RunUntil([] { return ServicesInitialize::Available(); }, 120));
    Step();
    const auto events = Events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["event"], "statistic_tutorial");
    // Parameter 0 is the time stamp, which differs from run to run, so the checks begin at index
    // 1.
    EXPECT_EQ(events[0]["parameters"][1].dump(), R"({"name":"tutorialKey","string":"FirstGuide"})");
    EXPECT_EQ(events[0]["parameters"][2].dump(), R"({"name":"step","int":0})");
    EXPECT_EQ(events[1]["parameters"][1]["string"], "CheckOutCustomersPaymentShow");
    EXPECT_EQ(events[1]["parameters"][2]["int"], 2);
}

}  // namespace
