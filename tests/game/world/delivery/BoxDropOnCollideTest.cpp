/*
 * Drops a physics box onto a slab and checks that landing on the ground layer plays one kind of
 * sound and spawns one smoke effect, while landing on another layer does neither. The fixture
 * applies the layer setup, registers a smoke prefab and creates the pool the effect comes from, so
 * each test only places a slab and a carton and advances the simulation. The outcome is read from
 * the recorded sounds and the pool's spawned count.
 */
#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include "engine/assets/PoolManager.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Engine.h"
#include "game/GameTestWorld.h"
#include "game/RecordingSound.h"
#include "game/utility/PoolUtility.h"
#include "game/world/GameLayers.h"
#include "game/world/delivery/BoxDropOnCollide.h"

namespace {

// Seconds per step: the 200 steps allowed below are 4 s of falling, and 120 steps are 2.4 s.
constexpr double kFixedStep = 0.02;

class BoxDropOnCollideTest : public testing_support::GameTestWorld {
protected:
    BoxDropOnCollideTest() {
        GameLayers::Apply(GetEngine().Physics());
        GetEngine().Assets().RegisterPrefab(BoxDropOnCollide::SmokeEffect, [](engine::Transform* parent) {
            return engine::GameObject::Create(BoxDropOnCollide::SmokeEffect, parent);
        });
        smoke = &GetEngine().Pools().CreatePool(PoolUtility::PoolKey_EffectPool);
    }

    static engine::GameObject* Slab(const char* name, int layer, const glm::vec3& centre) {
        auto* slab = engine::GameObject::Create(name);
        slab->SetLayer(layer);
        slab->GetTransform().SetPosition(centre);
        slab->AddComponent<engine::BoxCollider>()->SetSize({20.f, 1.f, 20.f});
        return slab;
    }

    static engine::GameObject* Carton(const glm::vec3& position) {
        auto* box = engine::GameObject::Create("Carton");
        box->SetLayer(GameLayers::Interactable);
        box->GetTransform().SetPosition(position);
        box->AddComponent<engine::Rigidbody>();
        box->AddComponent<engine::BoxCollider>();
        box->AddComponent<BoxDropOnCollide>();
        return box;
    }

    testing_support::RecordingSound sound;
    engine::ObjectPool* smoke = nullptr;
};

TEST_F(BoxDropOnCollideTest, ABoxDroppedOntoTheGroundThudsAndSmokesWhereItLands) {
    // Centred at -0.5 and 1 thick, the slab has its top face at y = 0.
    Slab("Floor", GameLayers::Ground, {0.f, -0.5f, 0.f});
    Carton({2.f, 3.f, 1.f});
    ASSERT_TRUE(RunUntil([&] { return sound.Count(BoxDropOnCollide::DropSound) > 0; }, 200, kFixedStep));
    EXPECT_EQ(smoke->SpawnedCount(), 1u);
    const engine::GameObject* puff = engine::GameObject::Find(BoxDropOnCollide::SmokeEffect);
    ASSERT_NE(puff, nullptr);
    // The carton falls at x = 2, so smoke left at the origin would fail here; 0.5 is the height of
    // a resting carton's centre.
    EXPECT_NEAR(puff->GetTransform().Position().x, 2.f, 0.05f);
    EXPECT_NEAR(puff->GetTransform().Position().y, 0.5f, 0.1f);
}

TEST_F(BoxDropOnCollideTest, ABoxLandingOnAnythingButTheGroundIsSilent) {
    Slab("Table", GameLayers::Obstacle, {0.f, -0.5f, 0.f});
    engine::GameObject* box = Carton({0.f, 1.5f, 0.f});
    Step(120, kFixedStep);
    // Without this check the silence below would also pass for a box that never reached the table.
    EXPECT_NEAR(box->GetTransform().Position().y, 0.5f, 0.05f) << "it did land";
    EXPECT_TRUE(sound.played.empty());
    EXPECT_EQ(smoke->SpawnedCount(), 0u);
}

}  // namespace
