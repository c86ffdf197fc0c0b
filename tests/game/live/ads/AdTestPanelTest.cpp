#include <gtest/gtest.h>

#include "AdsTestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "game/GameTestWorld.h"
#include "game/content/AdTestPanelPrefab.h"
#include "game/live/ads/AdNetworkInters.h"
#include "game/live/ads/AdNetworkRewarded.h"
#include "game/live/ads/AdScreen.h"
#include "game/live/ads/Element.h"

namespace {

engine::GameObject* FindIn(engine::GameObject& root, const std::string& name) {
    for (auto* rect : root.GetComponentsInChildren<engine::RectTransform>(true)) {
        if (rect->GetGameObject().Name() == name) {
            return &rect->GetGameObject();
        }
    }
    return nullptr;
}

class AdTestPanelTest : public testing_support::AdsTestWorld {
protected:
    Element& Row(const char* name) {
        if (!panel) {
            panel = AdTestPanelPrefab::Build();
        }
        engine::GameObject* row = FindIn(*panel, name);
        EXPECT_NE(row, nullptr) << name;
        return *row->GetComponent<Element>();
    }

    engine::GameObject* panel = nullptr;
};

TEST_F(AdTestPanelTest, ARowListsTheKeysOfItsKindInTableOrderAndShowsTheChosenOne) {
    UseUnitTable(R"({"reward": "r1", "inters": "i1", "reward-forced": "r2", "inters-open-game": "i2"})");
    AddUnit<AdNetworkInters>("inters-open-game");
    Element& inters = Row(AdTestPanelNames::IntersRow);
    EXPECT_EQ(inters.Options(), (std::vector<std::string>{"inters", "inters-open-game"}));
    EXPECT_EQ(inters.Dropdown()->Value(), 0);
    EXPECT_EQ(Row(AdTestPanelNames::RewardRow).Options(),
              (std::vector<std::string>{"reward", "reward-forced"}));

    // Picked through the open list, as a player would; no ad is loaded, so the show ends at once.
    inters.Dropdown()->Show();
    engine::Transform& list = inters.Dropdown()->Template()->GetTransform();
    ASSERT_EQ(list.Children().size(), 2u);
    list.Children()[1]->GetGameObject().GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(inters.Dropdown()->Value(), 1);
    EXPECT_FALSE(inters.Dropdown()->IsExpanded());
    inters.Button()->onClick.Invoke();
    EXPECT_TRUE(Logs().Contains("inter show: inters-open-game"));
}

TEST_F(AdTestPanelTest, TheRewardRowPlaysARewardedAdOnTheAdScreenAndLogsHowItEnded) {
    AdScreen* screen = AdScreen::Create();
    Configure([](engine::AdNetworkSettings& settings) { settings.fill = 0.0; });
    StartNetwork();
    auto* rewarded = AddUnit<AdNetworkRewarded>("reward");
    Element& reward = Row(AdTestPanelNames::RewardRow);
    Step(10);
    reward.Button()->onClick.Invoke();
    EXPECT_TRUE(Logs().Contains("reward failed: reward"));
    EXPECT_FALSE(screen->Showing());

    Configure([](engine::AdNetworkSettings& settings) { settings.fill = 1.0; });
    ASSERT_TRUE(RunUntil([&] { return rewarded->Ready(); }));
    reward.Button()->onClick.Invoke();
    ASSERT_TRUE(screen->Showing());
    Step(60 * 6);
    EXPECT_FALSE(screen->Showing());
    EXPECT_TRUE(Logs().Contains("reward succeed: reward"));
}

// No asset root at all, so the catalogue has no "ads_config".
class AdTestPanelWithoutTableTest : public testing_support::GameTestWorld {
protected:
    AdTestPanelWithoutTableTest() { AdsConfigs::ClearCache(); }
    ~AdTestPanelWithoutTableTest() override { AdsConfigs::ClearCache(); }
};

TEST_F(AdTestPanelWithoutTableTest, NoRowIsBuiltAndTheErrorSaysWhy) {
    engine::GameObject* panel = AdTestPanelPrefab::Build();
    Element& reward = *FindIn(*panel, AdTestPanelNames::RewardRow)->GetComponent<Element>();
    EXPECT_TRUE(reward.Options().empty());
    EXPECT_EQ(reward.Button(), nullptr);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "no ad unit table at 'ads_config'"));
}

TEST_F(AdTestPanelTest, ARowOrSwitchWhoseKeyHasNoUnitReportsTheMissingKey) {
    Element& native = Row(AdTestPanelNames::NativeIntersRow);
    EXPECT_THROW(native.OnClick(), std::out_of_range);
    // Pressed in the panel, the event system logs the registry's error.
    auto* toggle = FindIn(*panel, AdTestPanelNames::BannerToggle)->GetComponent<engine::Toggle>();
    EXPECT_THROW(toggle->SetIsOn(true), std::out_of_range);
}

}  // namespace
