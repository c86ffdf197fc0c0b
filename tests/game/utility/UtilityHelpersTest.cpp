#include <vector>

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/GameTestWorld.h"
#include "game/utility/EngineUtilityExtension.h"
#include "game/utility/ListExtension.h"
#include "game/utility/SkeletonAnimExtension.h"

namespace {

class Shelf final : public engine::Component {};

using HelpersTest = testing_support::GameTestWorld;

TEST_F(HelpersTest, ProjectedDirectionDropsTheAxisOfThePlaneThenNormalises) {
    using Utility::PlaneEnum;
    const glm::vec3 flat =
        EngineUtilityExtension::GetProjectedNormalizedDirection({3.f, 4.f, 12.f}, PlaneEnum::Oxy);
    EXPECT_FLOAT_EQ(flat.x, 0.6f);
    EXPECT_FLOAT_EQ(flat.y, 0.8f);
    EXPECT_FLOAT_EQ(flat.z, 0.f);
    EXPECT_EQ(EngineUtilityExtension::GetProjectedNormalizedDirection({0.f, 5.f, 0.f}, PlaneEnum::Oxz),
              glm::vec3(0.f));
    EXPECT_EQ(EngineUtilityExtension::GetProjectedNormalizedDirection({7.f, 0.f, 0.f}, PlaneEnum::Oyz),
              glm::vec3(0.f));
    EXPECT_EQ(EngineUtilityExtension::GetProjectedNormalizedDirection({0.f, 0.f, 2.f}, PlaneEnum::Oyz),
              glm::vec3(0.f, 0.f, 1.f));
}

TEST_F(HelpersTest, ObjectOfTypeIsLookedForFromTheColliderUpToTheRoot) {
    auto* grandparent = engine::GameObject::Create("Shelf");
    auto* shelf = grandparent->AddComponent<Shelf>();
    auto* parent = engine::GameObject::Create("Level", &grandparent->GetTransform());
    auto* slot = engine::GameObject::Create("Slot", &parent->GetTransform());
    auto* collider = slot->AddComponent<engine::BoxCollider>();
    EXPECT_EQ(EngineUtilityExtension::TryGetObjectOfType<Shelf>(*collider), shelf);

    auto* loose = engine::GameObject::Create("Loose")->AddComponent<engine::BoxCollider>();
    EXPECT_EQ(EngineUtilityExtension::TryGetObjectOfType<Shelf>(*loose), nullptr);
}

TEST_F(HelpersTest, RandomElementOfNothingIsTheDefault) {
    const std::vector<int> none;
    EXPECT_EQ(ListExtension::GetRandom(none), 0);
    EXPECT_EQ(ListExtension::GetRandom<int>(nullptr), 0);
    const std::vector<int> one{42};
    EXPECT_EQ(ListExtension::GetRandom(one), 42);
}

TEST_F(HelpersTest, SkeletonTweenLastsOnePlayAndAMissingAnimationIsNone) {
    auto* skeleton = engine::GameObject::Create("BlindBox")->AddComponent<engine::SkeletonAnimation>();
    skeleton->AddAnimation("open", 0.5f);

    const engine::Tween play = SkeletonAnimExtension::TweenPlaySkeleton(skeleton, 0, "open", false);
    EXPECT_FLOAT_EQ(play.Duration(), 0.5f);
    Step(1, 0.1);
    ASSERT_NE(skeleton->GetCurrent(0), nullptr);
    EXPECT_EQ(skeleton->GetCurrent(0)->animation, "open");
    Step(4, 0.1);
    EXPECT_TRUE(play.IsComplete());

    EXPECT_FALSE(SkeletonAnimExtension::TweenPlaySkeleton(skeleton, 0, "shake").IsActive());
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Warning, "Animation 'shake' not found!"));
    EXPECT_FALSE(SkeletonAnimExtension::TweenPlaySkeleton(nullptr, 0, "open").IsActive());

    // Always a second, whatever the animation's length.
    EXPECT_FLOAT_EQ(SkeletonAnimExtension::PlaySkeletonAsTween(*skeleton, 1, "open").Duration(), 1.f);
}

}  // namespace
