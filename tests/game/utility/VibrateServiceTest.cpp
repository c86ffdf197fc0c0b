#include <string>

#include <gtest/gtest.h>

#include "engine/platform/Haptics.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/GameTestWorld.h"
#include "game/content/GameServiceTypes.h"
#include "game/framework/services/Service.h"
#include "game/utility/UXUtility.h"
#include "game/utility/VibrateService.h"

namespace {

using engine::HapticImpact;
using engine::Haptics;

// A run booted from the shipped global-services list.
class VibrateServiceTest : public testing_support::GameTestWorld {
protected:
    VibrateServiceTest() {
        Haptics::ResetCounts();
        RegisterGameServiceTypes();
        GetEngine().Assets().SetRoot(SHOP_ASSETS_DIR);
    }
    ~VibrateServiceTest() override { Haptics::ResetCounts(); }

    static VibrateService& Boot() {
        Vantor::Dravo::Runtime::Service::OnAfterAssembliesLoaded();
        VibrateService* service = Vantor::Dravo::Runtime::Service::Get<VibrateService>();
        EXPECT_NE(service, nullptr) << "the shipped list registers it";
        return *service;
    }
};

TEST_F(VibrateServiceTest, OnUntilTheOptionIsStoredOffAndEachStyleMakesItsImpact) {
    VibrateService& vibrate = Boot();
    EXPECT_TRUE(vibrate.VibrateStatus());

    struct Case {
        VibrateStyle style;
        HapticImpact impact;
    };
    for (const Case& c :
         {Case{VibrateStyle::Light, HapticImpact::Light}, Case{VibrateStyle::Medium, HapticImpact::Medium},
          Case{VibrateStyle::Heavy, HapticImpact::Heavy},
          Case{static_cast<VibrateStyle>(7), HapticImpact::Light}}) {
        const std::size_t before = Haptics::PlayedCount(c.impact);
        UXUtility::Vibrate(c.style);
        EXPECT_EQ(Haptics::PlayedCount(c.impact), before + 1) << static_cast<int>(c.style);
    }
    EXPECT_EQ(Haptics::PlayedCount(), 4u);
}

TEST_F(VibrateServiceTest, OffMakesNoImpactAndTheSwitchIsWrittenThroughWithoutVibrating) {
    engine::PlayerPrefs::SetInt(VibrateService::kPrefKey, 0);
    VibrateService& vibrate = Boot();
    EXPECT_FALSE(vibrate.VibrateStatus());

    UXUtility::Vibrate(VibrateStyle::Medium);
    vibrate.VibrateHeavy();
    EXPECT_EQ(Haptics::PlayedCount(), 0u);

    vibrate.SetVibrateStatus(true);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(VibrateService::kPrefKey, -1), 1);
    EXPECT_EQ(Haptics::PlayedCount(), 0u) << "switching on does not vibrate";
    UXUtility::Vibrate(VibrateStyle::Medium);
    EXPECT_EQ(Haptics::PlayedCount(HapticImpact::Medium), 1u);

    vibrate.SetVibrateStatus(false);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(VibrateService::kPrefKey, -1), 0);
}

TEST_F(VibrateServiceTest, OnlyTheStoredValueOneCountsAsOn) {
    engine::PlayerPrefs::SetInt(VibrateService::kPrefKey, 2);
    EXPECT_FALSE(Boot().VibrateStatus());
}

}  // namespace
