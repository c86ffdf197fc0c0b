#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "game/utility/UtilityUiWorld.h"
#include "game/utility/fly/FlyConstructionItem.h"
#include "game/utility/fly/FlyItem.h"
#include "game/utility/fly/FlyManager.h"

namespace {

int vibrations = 0;
void CountVibration() {
    ++vibrations;
}

// A manager over the whole screen flying icons from (100, 100) to a cash icon in the upper right;
// frames of 1/16 s so that flights end on exact frames.
class FlyManagerTest : public testing_support::UtilityUiWorld {
protected:
    static constexpr double kStep = 1.0 / 16.0;

    FlyManagerTest() {
        vibrations = 0;
        FlyItemBase::VibrateLight = &CountVibration;
        GetEngine().Pools().CreatePool(FlyItemBase::kPoolName);
        RegisterIcon<FlyItem>("Fx/Coin", coins);
        RegisterIcon<FlyConstructionItem>("Fx/Build", builds);

        manager = MakeRect("Fly", canvas, glm::vec2(0.f), {800.f, 600.f})
                      ->GetGameObject()
                      .AddComponent<FlyManager>();
        manager->flyItemTemplate = GetEngine().Assets().GetPrefab("Fx/Coin");
        manager->flyConstructionTemplate = GetEngine().Assets().GetPrefab("Fx/Build");
        manager->spriteInfo = {{FlyItemType::Gold, "cash"}, {FlyItemType::ConstructionGold, "cash"}};
        target = MakeRect("Cash icon", canvas, {300.f, 250.f}, {50.f, 50.f});
        target->SyncHierarchy();
        targetAt = target->GetTransform().Position();
    }

    template <class Icon>
    void RegisterIcon(const std::string& key, std::vector<engine::Ref<Icon>>& made) {
        GetEngine().Assets().RegisterPrefab(key, [this, &made](engine::Transform* parent) {
            engine::GameObject* object = engine::GameObject::Create("Icon", parent);
            object->AddComponent<engine::RectTransform>()->SetSizeDelta({20.f, 20.f});
            auto* icon = object->AddComponent<Icon>();
            icon->icon = object->AddComponent<engine::Image>();
            icon->usingIndexDelay = staggered;
            icon->usingTrail = trailing;
            made.emplace_back(icon);
            return object;
        });
    }

    void Frames(int count) { Step(count, kStep); }
    engine::Transform* Target() const { return &target->GetTransform(); }
    std::size_t Flying() { return GetEngine().Pools().GetPool(FlyItemBase::kPoolName)->SpawnedCount(); }
    engine::ObjectPool& Pool() { return *GetEngine().Pools().GetPool(FlyItemBase::kPoolName); }

    static constexpr glm::vec3 kStart{100.f, 100.f, 0.f};
    FlyManager* manager = nullptr;
    engine::RectTransform* target = nullptr;
    glm::vec3 targetAt{0.f};
    std::vector<engine::Ref<FlyItem>> coins;
    std::vector<engine::Ref<FlyConstructionItem>> builds;
    bool staggered = false;
    bool trailing = false;
    std::vector<int> each;
    std::vector<int> ends;
};

TEST(FlyIconCountTest, OneIconPerSpawnEveryUnitsRoundedUpAndCapped) {
    struct Case {
        int amount, every, most, icons;
    };
    for (const Case& c : std::vector<Case>{{25, 1, 10, 10},
                                           {25, 10, 10, 3},
                                           {1, 10, 10, 1},
                                           {0, 1, 10, 0},
                                           {5, 0, 10, 0},
                                           {5, -2, 10, 0},
                                           {-5, 1, 10, 0}}) {
        EXPECT_EQ(FlyManager::IconCount(c.amount, c.every, c.most), c.icons) << c.amount << " / " << c.every;
    }
}

TEST_F(FlyManagerTest, ABurstReachesItsTargetReportingEachIconAndTheEndWithTheLast) {
    EXPECT_EQ(FlyManager::Instance(), manager);
    manager->PlayAnimate(
        FlyItemType::Gold, 25, kStart, Target(), 10, 10, [&](int i) { each.push_back(i); },
        [&](int i) { ends.push_back(i); });
    EXPECT_EQ(Flying(), 3u);
    ASSERT_EQ(coins.size(), 3u);
    EXPECT_EQ(coins[0]->icon->Sprite(), "cash");
    EXPECT_EQ(coins[0]->GetTransform().Parent(), &manager->GetTransform());

    // Burst 0.1 s and flight 0.5 s: under way after 9 frames, arrived in the 10th.
    Frames(9);
    EXPECT_TRUE(each.empty());
    EXPECT_NE(coins[1]->GetTransform().Position(), kStart);
    Frames(1);
    EXPECT_EQ(each.size(), 3u);
    EXPECT_EQ(ends, std::vector<int>{2});
    EXPECT_EQ(vibrations, 3);
    EXPECT_EQ(Flying(), 0u);  // back in the pool
    for (const auto& coin : coins) {
        EXPECT_NEAR(glm::distance(coin->GetTransform().Position(), targetAt), 0.f, 1e-3f);
    }

    // The target's punch runs in real time, so a paused game does not leave it swollen.
    engine::Time::SetTimeScale(0.f);
    Frames(1);
    EXPECT_GT(target->GetTransform().LocalScale().x, 1.f);
    Frames(4);
    EXPECT_EQ(target->GetTransform().LocalScale(), glm::vec3(1.f));
}

TEST_F(FlyManagerTest, StaggeredIconsArriveInIndexOrderAndTheEndComesWithTheLast) {
    staggered = true;
    std::vector<std::pair<int, double>> arrivals;
    double endAt = -1.0;
    manager->PlayAnimate(
        FlyItemType::Gold, 4, kStart, Target(),
        [&](int i) { arrivals.emplace_back(i, engine::Time::CurrentTime()); },
        [&](int i) {
            ends.push_back(i);
            endAt = engine::Time::CurrentTime();
        });
    ASSERT_TRUE(RunUntil([&] { return arrivals.size() == 4; }, 200, 0.01));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(arrivals[static_cast<std::size_t>(i)].first, i);
        EXPECT_NEAR(arrivals[static_cast<std::size_t>(i)].second, 0.6 + 0.05 * i, 0.011);
    }
    EXPECT_EQ(ends, std::vector<int>{3});
    EXPECT_EQ(endAt, arrivals.back().second);
}

TEST_F(FlyManagerTest, IconsOfACurvedBurstBowToAlternateSidesAndAllArrive) {
    manager->PLayConstructionAnimate(FlyItemType::ConstructionGold, 3, kStart, Target(), 1, 10,
                                     [&](int i) { each.push_back(i); });
    ASSERT_EQ(builds.size(), 3u);
    Frames(4);  // half way
    const glm::vec3 way = targetAt - kStart;
    auto side = [&](const FlyConstructionItem& icon) {
        const glm::vec3 off = icon.GetTransform().Position() - kStart;
        return way.x * off.y - way.y * off.x;  // < 0: right of the way
    };
    EXPECT_LT(side(*builds[0]), -1000.f);
    EXPECT_GT(side(*builds[1]), 1000.f);
    EXPECT_LT(side(*builds[2]), -1000.f);
    EXPECT_GT(builds[0]->icon->GetTransform().LocalScale().x, 0.f);  // growing, then shrinking

    Frames(4);
    EXPECT_EQ(each.size(), 3u);
    EXPECT_NEAR(glm::distance(builds[1]->GetTransform().Position(), targetAt), 0.f, 1e-3f);
    EXPECT_NEAR(builds[1]->icon->GetTransform().LocalScale().x, 0.f, 1e-5f);
    EXPECT_EQ(Flying(), 0u);
}

TEST_F(FlyManagerTest, EachArrivalPunchesTheTargetAfreshSoAStreamNeverSwellsIt) {
    staggered = true;
    engine::Tween grow = GetEngine().Tweens().Scale(*Target(), 2.f, 10.f);
    manager->PlayAnimate(FlyItemType::Gold, 6, kStart, Target(), [&](int i) { each.push_back(i); });
    float largest = 0.f;
    ASSERT_TRUE(RunUntil(
        [&] {
            largest = std::max(largest, target->GetTransform().LocalScale().x);
            return each.size() == 6 && GetEngine().Tweens().ActiveCount() == 0;
        },
        300, 0.01));
    EXPECT_TRUE(grow.IsComplete());  // the first arrival completed it
    EXPECT_GT(largest, 1.2f);
    EXPECT_LE(largest, 1.3f + 1e-4f);
    EXPECT_EQ(target->GetTransform().LocalScale(), glm::vec3(1.f));
}

TEST_F(FlyManagerTest, AnIconCutShortMidFlightCallsNothingAndLeavesTheTargetAlone) {
    manager->PlayAnimate(
        FlyItemType::Gold, 1, kStart, Target(), [&](int i) { each.push_back(i); },
        [&](int i) { ends.push_back(i); });
    Frames(5);
    Pool().Despawn(&coins[0]->GetGameObject());
    Frames(20);
    EXPECT_TRUE(each.empty());
    EXPECT_TRUE(ends.empty());
    EXPECT_EQ(vibrations, 0);
    EXPECT_EQ(target->GetTransform().LocalScale(), glm::vec3(1.f));

    // The pooled icon flies again, whole.
    manager->PlayAnimate(FlyItemType::Gold, 1, kStart, Target(), {}, [&](int i) { ends.push_back(i); });
    EXPECT_EQ(coins.size(), 1u);
    Frames(10);
    EXPECT_EQ(ends, std::vector<int>{0});
}

TEST_F(FlyManagerTest, ATrailIconWaitsHiddenBeforeItGoesBackToThePool) {
    trailing = true;
    manager->PlayAnimate(FlyItemType::Gold, 1, kStart, Target(), [&](int i) { each.push_back(i); });
    Frames(10);
    EXPECT_EQ(each, std::vector<int>{0});
    EXPECT_FALSE(coins[0]->icon->Enabled());
    EXPECT_EQ(Flying(), 1u);
    Frames(8);  // 0.5 s of game time
    EXPECT_EQ(Flying(), 0u);

    manager->PlayAnimate(FlyItemType::Gold, 1, kStart, Target());
    EXPECT_TRUE(coins[0]->icon->Enabled());
}

TEST_F(FlyManagerTest, AKindWithoutASpriteOrABurstOfNoneShowsNothing) {
    manager->PlayAnimate(
        FlyItemType::Gem, 5, kStart, Target(), [&](int i) { each.push_back(i); },
        [&](int i) { ends.push_back(i); });
    manager->PlayAnimate(
        FlyItemType::Gold, 0, kStart, Target(), [&](int i) { each.push_back(i); },
        [&](int i) { ends.push_back(i); });
    manager->PlayAnimate(
        FlyItemType::Gold, 5, kStart, Target(), 0, 10, [&](int i) { each.push_back(i); },
        [&](int i) { ends.push_back(i); });
    manager->PLayConstructionAnimate(FlyItemType::Gem, 5, kStart, Target(), 1, 10,
                                     [&](int i) { each.push_back(i); });
    EXPECT_EQ(Flying(), 0u);
    Frames(20);
    EXPECT_TRUE(each.empty());
    EXPECT_TRUE(ends.empty());
    EXPECT_TRUE(coins.empty());
}

}  // namespace
