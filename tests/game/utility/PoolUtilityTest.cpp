#include <gtest/gtest.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/ObjectPool.h"
#include "engine/assets/PoolManager.h"
#include "engine/core/GameObject.h"
#include "game/GameTestWorld.h"
#include "game/utility/PoolUtility.h"

namespace {

class Goods final : public engine::Component {
public:
    void OnEnable() override { ++enables; }
    int enables = 0;
};

const glm::quat kTurned = glm::angleAxis(glm::radians(90.f), glm::vec3(0.f, 1.f, 0.f));

class PoolUtilityTest : public testing_support::GameTestWorld {
protected:
    PoolUtilityTest() {
        GetEngine().Assets().RegisterPrefab("Goods", [](engine::Transform* parent) {
            auto* root = engine::GameObject::Create("Goods", parent);
            root->AddComponent<Goods>();
            return root;
        });
        GetEngine().Assets().RegisterPrefab("fx_smoke", [](engine::Transform* parent) {
            return engine::GameObject::Create("fx_smoke", parent);
        });
        goods = GetEngine().Assets().GetPrefab("Goods");
    }
    engine::ObjectPool& CreatePool(const char* name) { return GetEngine().Pools().CreatePool(name); }

    engine::Prefab goods;
};

TEST_F(PoolUtilityTest, ObjectsComeActiveFromTheInGamePoolAndGoBackInactiveForReuse) {
    engine::ObjectPool& pool = CreatePool(PoolUtility::PoolKey_IngameObject);

    engine::Transform* spawned = PoolUtility::SpawnObject(goods, {1.f, 2.f, 3.f}, kTurned);
    ASSERT_NE(spawned, nullptr);
    EXPECT_TRUE(spawned->GetGameObject().ActiveSelf());
    EXPECT_EQ(spawned->Position(), glm::vec3(1.f, 2.f, 3.f));
    EXPECT_TRUE(pool.IsSpawned(&spawned->GetGameObject()));

    PoolUtility::DeSpawnObject(spawned);
    EXPECT_FALSE(spawned->GetGameObject().ActiveSelf());
    EXPECT_EQ(pool.DespawnedCount(), 1u);

    engine::GameObject* parent = engine::GameObject::Create("Shelf");
    engine::Transform* again = PoolUtility::SpawnObject(goods, &parent->GetTransform());
    EXPECT_EQ(again, spawned) << "the returned instance is reused";
    EXPECT_EQ(again->Parent(), &parent->GetTransform());
    EXPECT_EQ(again->GetGameObject().GetComponent<Goods>()->enables, 2);

    Goods* typed = PoolUtility::SpawnObject<Goods>(goods, glm::vec3(0.f), kTurned);
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(pool.SpawnedCount(), 2u);
}

TEST_F(PoolUtilityTest, EffectsAndDecorUseTheirOwnPools) {
    engine::ObjectPool& effects = CreatePool(PoolUtility::PoolKey_EffectPool);
    engine::ObjectPool& uiEffects = CreatePool(PoolUtility::PoolKey_UIEffectPool);
    engine::ObjectPool& decor = CreatePool(PoolUtility::PoolKey_DecorPool);

    PoolUtility::SpawnVFX("fx_smoke", {0.f, 1.f, 0.f}, kTurned);
    PoolUtility::SpawnVFXOnUI("fx_smoke", {5.f, 5.f, 0.f});
    EXPECT_EQ(effects.SpawnedCount(), 1u);
    EXPECT_EQ(uiEffects.SpawnedCount(), 1u);

    engine::Transform* block = PoolUtility::SpawnDecor(goods, glm::vec3(0.f), kTurned);
    ASSERT_NE(block, nullptr);
    EXPECT_TRUE(decor.IsSpawned(&block->GetGameObject()));
    PoolUtility::DespawnDecor(block);
    EXPECT_EQ(decor.DespawnedCount(), 1u);
}

TEST_F(PoolUtilityTest, AMissingPoolIsAnErrorAndNothingIsSpawnedOrReturned) {
    EXPECT_EQ(PoolUtility::SpawnObject(goods, glm::vec3(0.f), kTurned), nullptr);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "IngameObjectPool"));
    PoolUtility::SpawnVFX("fx_smoke", glm::vec3(0.f), kTurned);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "EffectPool"));
    EXPECT_EQ(engine::GameObject::Find("Goods"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("fx_smoke"), nullptr);

    // An instance of another pool stays where it is when its own pool is missing here.
    CreatePool(PoolUtility::PoolKey_IngameObject);
    engine::Transform* spawned = PoolUtility::SpawnObject(goods, glm::vec3(0.f), kTurned);
    PoolUtility::DespawnDecor(spawned);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "DecorPool"));
    EXPECT_TRUE(spawned->GetGameObject().ActiveSelf());
}

}  // namespace
