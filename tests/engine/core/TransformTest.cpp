#include <glm/gtc/epsilon.hpp>

#include "engine/core/GameObject.h"
#include "engine/math/MathUtil.h"
#include "support/TestWorld.h"

namespace {

using TransformTest = testing_support::TestWorld;

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

}  // namespace

TEST_F(TransformTest, ParentingKeepsWorldPoseOrLocalValues) {
    auto* parent = engine::GameObject::Create("parent");
    parent->GetTransform().SetPosition({10, 0, 0});
    parent->GetTransform().SetRotation(engine::math::Euler({0, 90, 0}));
    parent->GetTransform().SetLocalScale({2, 2, 2});

    auto* kept = engine::GameObject::Create("kept");
    kept->GetTransform().SetPosition({10, 0, 2});
    kept->GetTransform().SetParent(&parent->GetTransform());
    ExpectNear(kept->GetTransform().Position(), {10, 0, 2});
    ExpectNear(kept->GetTransform().LocalPosition(), {-1, 0, 0});
    ExpectNear(kept->GetTransform().LossyScale(), {1, 1, 1});

    auto* local = engine::GameObject::Create("local");
    local->GetTransform().SetLocalPosition({0, 0, 1});
    local->GetTransform().SetParent(&parent->GetTransform(), false);
    ExpectNear(local->GetTransform().LocalPosition(), {0, 0, 1});
    ExpectNear(local->GetTransform().Position(), {12, 0, 0});

    // Moving the parent moves the children with it.
    parent->GetTransform().SetPosition({0, 5, 0});
    ExpectNear(local->GetTransform().Position(), {2, 5, 0});

    kept->GetTransform().SetParent(nullptr);
    ExpectNear(kept->GetTransform().Position(), {0, 5, 2});
    EXPECT_EQ(parent->GetTransform().ChildCount(), 1u);
}

TEST_F(TransformTest, AxesFollowRotationWithForwardAlongPlusZ) {
    auto& t = engine::GameObject::Create("t")->GetTransform();
    ExpectNear(t.Forward(), {0, 0, 1});
    t.SetEulerAngles({0, 90, 0});
    ExpectNear(t.Forward(), {1, 0, 0});
    ExpectNear(t.Right(), {0, 0, -1});
    t.SetEulerAngles({90, 0, 0});
    ExpectNear(t.Forward(), {0, -1, 0});
    ExpectNear(t.Up(), {0, 0, 1});

    t.SetPosition({0, 0, 0});
    t.LookAt({-3, 0, 0});
    ExpectNear(t.Forward(), {-1, 0, 0});
    ExpectNear(t.Up(), {0, 1, 0});
}

TEST_F(TransformTest, EulerAnglesRoundTrip) {
    const glm::vec3 cases[] = {{0, 0, 0},   {30, 45, 60}, {350, 10, 5},
                               {0, 270, 0}, {89, 0, 0},   {10, 200, 300}};
    for (const auto& euler : cases) {
        const glm::quat q = engine::math::Euler(euler);
        const glm::quat back = engine::math::Euler(engine::math::EulerAngles(q));
        EXPECT_LT(engine::math::Angle(q, back), 0.01f) << euler.x << "," << euler.y << "," << euler.z;
    }
}

TEST_F(TransformTest, RotateTowardsAndSlerpStopAtTarget) {
    const glm::quat from = engine::math::Euler({0, 0, 0});
    const glm::quat to = engine::math::Euler({0, 90, 0});
    EXPECT_NEAR(engine::math::Angle(from, engine::math::RotateTowards(from, to, 30)), 30.f, 0.01f);
    EXPECT_NEAR(engine::math::Angle(to, engine::math::RotateTowards(from, to, 500)), 0.f, 0.01f);
    EXPECT_NEAR(engine::math::Angle(from, engine::math::Slerp(from, to, 0.5f)), 45.f, 0.01f);
}

TEST_F(TransformTest, ReparentingRefusesCyclesAndFindsByPath) {
    auto* a = engine::GameObject::Create("a");
    auto* b = engine::GameObject::Create("b", &a->GetTransform());
    auto* c = engine::GameObject::Create("c", &b->GetTransform());
    a->GetTransform().SetParent(&c->GetTransform());
    EXPECT_EQ(a->GetTransform().Parent(), nullptr);
    EXPECT_EQ(a->GetTransform().Find("b/c"), &c->GetTransform());
    EXPECT_EQ(a->GetTransform().Find("b/x"), nullptr);

    auto* d = engine::GameObject::Create("d", &a->GetTransform());
    d->GetTransform().SetAsFirstSibling();
    EXPECT_EQ(a->GetTransform().GetChild(0), &d->GetTransform());
    EXPECT_EQ(b->GetTransform().GetSiblingIndex(), 1);
}
