#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Screen.h"
#include "game/GameTestWorld.h"
#include "game/utility/startup/GameInitialize.h"

namespace {

class GameInitializeTest : public testing_support::GameTestWorld {};

struct RefreshCase {
    engine::RefreshRate rate;
    int frameRate;
};

TEST_F(GameInitializeTest, TheFrameRateFollowsTheDisplayTruncatedAndOneFingerIsTracked) {
    const std::vector<RefreshCase> cases = {
        {{60, 1}, 60}, {{60000, 1001}, 59}, {{120, 1}, 120}, {{144000, 1000}, 144}, {{0, 0}, 60}};
    for (const auto& [rate, frameRate] : cases) {
        engine::Screen::SetRefreshRateRatio(rate);
        GameInitialize::InitializeApplicationStuffs();
        EXPECT_EQ(engine::Time::TargetFrameRate(), frameRate) << rate.numerator << "/" << rate.denominator;
    }
    EXPECT_FALSE(engine::Input::MultiTouchEnabled());
}

struct Counted : engine::Component {
    void Awake() override { ++awakes; }
    void OnEnable() override { ++enables; }
    static inline int awakes = 0;
    static inline int enables = 0;
};

TEST_F(GameInitializeTest, PoolsMakeTheirInstancesInactiveUntilSpawned) {
    Counted::awakes = Counted::enables = 0;
    GetEngine().Assets().RegisterPrefab("Coin", [](engine::Transform* parent) {
        engine::GameObject* coin = engine::GameObject::Create("Coin", parent);
        coin->AddComponent<Counted>();
        engine::GameObject::Create("Shine", &coin->GetTransform())->AddComponent<Counted>();
        return coin;
    });
    const engine::Prefab coin = GetEngine().Assets().GetPrefab("Coin");
    GameInitialize::RuntimeInitializeOnLoad();

    // Asked directly, outside any batch, the hook still builds the tree switched off.
    engine::GameObject* made = GetEngine().Pools().InstantiateForPool(coin, nullptr);
    ASSERT_NE(made, nullptr);
    EXPECT_FALSE(made->ActiveSelf());
    EXPECT_EQ(Counted::awakes, 0);

    engine::GameObject* spawned = GetEngine().Pools().CreatePool("IngameObjectPool").Spawn(coin, nullptr);
    ASSERT_NE(spawned, nullptr);
    EXPECT_TRUE(spawned->ActiveSelf());
    EXPECT_EQ(Counted::awakes, 2);  // the spawned tree only
    EXPECT_EQ(Counted::enables, 2);
}

TEST_F(GameInitializeTest, PopupSettingsRunLastInTheOrderTheyWereAdded) {
    std::vector<std::string> calls;
    engine::Screen::SetRefreshRateRatio({90, 1});
    GameInitialize::AddPopUpTransitionSettings([&] { calls.push_back("transitions"); });
    GameInitialize::AddPopUpTransitionSettings(
        [&] { calls.push_back("layers at " + std::to_string(engine::Time::TargetFrameRate())); });
    GameInitialize::RuntimeInitializeOnLoad();
    EXPECT_EQ(calls, (std::vector<std::string>{"transitions", "layers at 90"}));
    EXPECT_FALSE(Logs().Contains(engine::LogLevel::Warning, "popup"));
}

TEST_F(GameInitializeTest, StartingWithoutPopupSettingsSaysSo) {
    GameInitialize::RuntimeInitializeOnLoad();
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Warning, "No popup transition settings are registered"));
}

}  // namespace
