#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/PoolManager.h"
#include "engine/core/ActivationBatch.h"
#include "engine/core/GameObject.h"
#include "support/TestWorld.h"

namespace {

// Counts its lifecycle and keeps a field that must survive a trip through the pool.
class Effect : public engine::Component {
public:
    void Awake() override { ++awakes; }
    void OnEnable() override {
        ++enables;
        enabledAt = GetTransform().Position();
    }
    void OnDisable() override { ++disables; }
    int awakes = 0;
    int enables = 0;
    int disables = 0;
    int hits = 0;
    glm::vec3 enabledAt{-1.f};
};

engine::GameObject* BuildSpark(engine::Transform* parent) {
    auto* root = engine::GameObject::Create("Spark", parent);
    root->AddComponent<Effect>();
    root->GetTransform().SetLocalPosition({0.f, 0.5f, 0.f});
    engine::GameObject::Create("Glow", &root->GetTransform())->AddComponent<Effect>();
    return root;
}

const glm::quat kIdentity{1.f, 0.f, 0.f, 0.f};

class ObjectPoolTest : public testing_support::TestWorld {
protected:
    ObjectPoolTest() : pool_(GetEngine().Pools().CreatePool("EffectPool")) {
        GetEngine().Assets().RegisterPrefab("Spark", BuildSpark);
        spark_ = GetEngine().Assets().GetPrefab("Spark");
    }
    engine::PoolManager& Pools() { return GetEngine().Pools(); }

    engine::ObjectPool& pool_;
    engine::Prefab spark_;
};

TEST_F(ObjectPoolTest, RespawnReusesTheInstanceKeepingItsStateAndEnablesItEachTime) {
    engine::GameObject* first = pool_.Spawn("Spark", {1.f, 2.f, 3.f}, kIdentity);
    ASSERT_NE(first, nullptr);
    auto* effect = first->GetComponent<Effect>();
    auto* glow = first->GetTransform().GetChild(0)->GetGameObject().GetComponent<Effect>();
    EXPECT_EQ(effect->awakes, 1);
    EXPECT_EQ(effect->enables, 1);
    EXPECT_EQ(glow->awakes, 1);
    EXPECT_EQ(effect->enabledAt, glm::vec3(1.f, 2.f, 3.f));
    effect->hits = 5;

    pool_.Despawn(first);
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_EQ(effect->disables, 1);
    EXPECT_EQ(glow->disables, 1);
    EXPECT_EQ(pool_.DespawnedCount(), 1u);

    engine::GameObject* again = pool_.Spawn(spark_, {4.f, 0.f, 0.f}, kIdentity);
    EXPECT_EQ(again, first);
    EXPECT_EQ(effect->hits, 5);
    EXPECT_EQ(effect->awakes, 1);
    EXPECT_EQ(effect->enables, 2);
    EXPECT_EQ(glow->awakes, 1);
    EXPECT_EQ(glow->enables, 2);
    EXPECT_EQ(effect->enabledAt, glm::vec3(4.f, 0.f, 0.f));

    // Only a despawned instance is reused; a busy one makes the pool grow.
    engine::GameObject* second = pool_.Spawn(spark_, {0.f, 0.f, 0.f}, kIdentity);
    EXPECT_NE(second, first);
    EXPECT_EQ(pool_.SpawnedCount(), 2u);
}

TEST_F(ObjectPoolTest, NewInstancesAwakeOnceOnlyWhenSpawnedEvenInsideABatch) {
    std::vector<int> awakesSeenByHook;
    Pools().SetInstantiateHook([&](const engine::Prefab& prefab, engine::Transform* parent) {
        engine::GameObject* made = prefab.Instantiate(parent);
        awakesSeenByHook.push_back(made->GetComponent<Effect>()->awakes);
        return made;
    });
    engine::Ref<engine::GameObject> spawned;
    {
        engine::ActivationBatch sceneBuild;
        spawned = pool_.Spawn(spark_, {0.f, 0.f, 0.f}, kIdentity);
        EXPECT_EQ(spawned->GetComponent<Effect>()->awakes, 0);
    }
    ASSERT_TRUE(spawned);
    EXPECT_EQ(awakesSeenByHook, std::vector<int>{0});
    EXPECT_EQ(spawned->GetComponent<Effect>()->awakes, 1);
    EXPECT_EQ(spawned->GetComponent<Effect>()->enables, 1);

    // A reuse does not go through the hook.
    pool_.Despawn(spawned.Get());
    pool_.Spawn(spark_, {0.f, 0.f, 0.f}, kIdentity);
    EXPECT_EQ(awakesSeenByHook.size(), 1u);
}

TEST_F(ObjectPoolTest, SpawnUnderAParentPutsBackTheTemplatesLocalPose) {
    auto* panel = engine::GameObject::Create("Panel");
    panel->GetTransform().SetPosition({0.f, 10.f, 0.f});
    engine::GameObject* spark = pool_.Spawn(spark_, &panel->GetTransform());
    ASSERT_NE(spark, nullptr);
    EXPECT_EQ(spark->GetTransform().Parent(), &panel->GetTransform());
    EXPECT_EQ(spark->GetComponent<Effect>()->enabledAt, glm::vec3(0.f, 10.5f, 0.f));

    spark->GetTransform().SetLocalPosition({9.f, 9.f, 9.f});
    spark->GetTransform().SetLocalScale(glm::vec3(3.f));
    pool_.Despawn(spark);
    auto* other = engine::GameObject::Create("Other");
    EXPECT_EQ(pool_.Spawn(spark_, &other->GetTransform()), spark);
    EXPECT_EQ(spark->GetTransform().Parent(), &other->GetTransform());
    EXPECT_EQ(spark->GetTransform().LocalPosition(), glm::vec3(0.f, 0.5f, 0.f));
    EXPECT_EQ(spark->GetTransform().LocalScale(), glm::vec3(1.f));

    // A pose spawn with no parent takes it back out to the scene root.
    pool_.Despawn(spark);
    pool_.Spawn(spark_, {2.f, 0.f, 0.f}, kIdentity);
    EXPECT_EQ(spark->GetTransform().Parent(), nullptr);
    EXPECT_EQ(spark->GetTransform().Position(), glm::vec3(2.f, 0.f, 0.f));
}

TEST_F(ObjectPoolTest, MissingPoolsAndPrefabsAreNamedInTheError) {
    EXPECT_EQ(Pools().GetPool("DecorPool"), nullptr);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "'DecorPool'"));
    EXPECT_EQ(Pools().GetPool("EffectPool"), &pool_);
    EXPECT_EQ(&Pools().CreatePool("EffectPool"), &pool_);

    EXPECT_EQ(pool_.Spawn("Fireworks", {0.f, 0.f, 0.f}, kIdentity), nullptr);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "Failed to instantiate asset at path: Fireworks"));
}

TEST_F(ObjectPoolTest, DespawnCancelsTheSpawnTokenAndRespawnGivesAFreshOne) {
    engine::GameObject* spark = pool_.Spawn(spark_, {0.f, 0.f, 0.f}, kIdentity);
    engine::CancellationToken token = Pools().SpawnToken(spark);
    ASSERT_TRUE(token.CanBeCanceled());
    bool routineEnded = false;
    auto registration = token.Register([&] { routineEnded = true; });

    Pools().Despawn(spark);
    EXPECT_TRUE(routineEnded);
    EXPECT_TRUE(pool_.SpawnToken(spark).IsCancellationRequested());

    pool_.Spawn(spark_, {0.f, 0.f, 0.f}, kIdentity);
    EXPECT_FALSE(pool_.SpawnToken(spark).IsCancellationRequested());
    EXPECT_FALSE(Pools().SpawnToken(engine::GameObject::Create("Loose")).CanBeCanceled());
}

TEST_F(ObjectPoolTest, DespawningWhatThePoolDoesNotHoldWarnsAndDestroysIt) {
    engine::Ref<engine::GameObject> stranger(BuildSpark(nullptr));
    pool_.Despawn(stranger.Get());
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Warning, "'Spark' was not spawned by pool 'EffectPool'"));
    Step();
    EXPECT_FALSE(stranger);

    engine::GameObject* spark = pool_.Spawn(spark_, {0.f, 0.f, 0.f}, kIdentity);
    pool_.Despawn(spark);
    Logs().Clear();
    pool_.Despawn(spark);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Warning, "already despawned"));
    EXPECT_EQ(spark->GetComponent<Effect>()->disables, 1);
    EXPECT_TRUE(spark->IsAlive());
}

TEST_F(ObjectPoolTest, SceneUnloadTakesPooledObjectsAndThePoolCarriesOn) {
    GetEngine().Scenes().RegisterScene("Store", [](engine::Scene&) {});
    GetEngine().Scenes().RegisterScene("Street", [](engine::Scene&) {});
    GetEngine().Scenes().LoadScene("Store");
    engine::Ref<engine::GameObject> busy(pool_.Spawn(spark_, {0.f, 0.f, 0.f}, kIdentity));
    engine::Ref<engine::GameObject> resting(pool_.Spawn(spark_, {0.f, 0.f, 0.f}, kIdentity));
    pool_.Despawn(resting.Get());

    GetEngine().Scenes().LoadScene("Street");
    Step();
    EXPECT_FALSE(busy);
    EXPECT_FALSE(resting);
    EXPECT_EQ(pool_.SpawnedCount(), 0u);
    EXPECT_EQ(pool_.DespawnedCount(), 0u);

    engine::GameObject* fresh = pool_.Spawn(spark_, {0.f, 0.f, 0.f}, kIdentity);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(&fresh->GetScene(), &GetEngine().Scenes().GetActiveScene());
    EXPECT_EQ(fresh->GetComponent<Effect>()->awakes, 1);
    EXPECT_EQ(pool_.SpawnedCount(), 1u);
}

}  // namespace
