#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Screen.h"
#include "game/GameTestWorld.h"
#include "game/framework/uimanager/LayerManager.h"
#include "game/framework/uimanager/Transition.h"
#include "game/utility/PopUpUtility.h"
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

}  // namespace

TEST_F(GameInitializeTest, PopupsShowThroughTheAnimatedStepsAndAreLayeredFromFiveByFive) {
    GameInitialize::InitializePopUpTransitionSettings();
    EXPECT_EQ(Vantor::UIManager::Runtime::LayerManager::DefaultOrder.Get(), 5);
    EXPECT_EQ(Vantor::UIManager::Runtime::LayerManager::LayerSpacing.Get(), 5);
    EXPECT_NE(PopUpUtility::PopupStack(), nullptr);
    EXPECT_TRUE(static_cast<bool>(Vantor::UIManager::Runtime::Transition<engine::Tween>::Show.Get()));
    EXPECT_TRUE(static_cast<bool>(Vantor::UIManager::Runtime::Transition<>::OnAfterPushToStack));
}
