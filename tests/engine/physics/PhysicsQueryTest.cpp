#include <array>
#include <optional>

#include <gtest/gtest.h>

#include "engine/core/LayerMask.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CompoundBoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

namespace {

using engine::Physics;
using engine::QueryTriggerInteraction;
using physics_test::PhysicsTest;

constexpr glm::vec3 kForward(0.f, 0.f, 1.f);

class PhysicsQueryTest : public PhysicsTest {};

struct RayCase {
    const char* name;
    float boxZ;  // a unit box straight ahead on layer 6
    float maxDistance;
    std::uint32_t mask;
    bool hits;
};

TEST_F(PhysicsQueryTest, RayHitsBoxWithinReachAndMask) {
    const RayCase cases[] = {
        {"in front", 2.f, 3.f, Physics::kDefaultRaycastLayers, true},
        {"face just within reach", 3.45f, 3.f, Physics::kDefaultRaycastLayers, true},
        {"past reach", 4.f, 3.f, Physics::kDefaultRaycastLayers, false},
        {"only its layer", 2.f, 3.f, 1u << 6, true},
        {"mask without its layer", 2.f, 3.f, ~(1u << 6), false},
        {"behind the origin", -2.f, 3.f, Physics::kDefaultRaycastLayers, false},
        {"unlimited", 500.f, Physics::kInfinity, Physics::kDefaultRaycastLayers, true},
    };
    for (const RayCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto* box = MakeBox("Box", glm::vec3(0.f, 0.f, c.boxZ), glm::vec3(1.f), 6);
        const auto hit = Physics::Raycast(glm::vec3(0.f), kForward, c.maxDistance, c.mask);
        ASSERT_EQ(hit.has_value(), c.hits);
        if (hit) {
            EXPECT_EQ(hit->collider, box);
            EXPECT_NEAR(hit->distance, c.boxZ - 0.5f, 1e-3f);
            EXPECT_NEAR(hit->point.z, c.boxZ - 0.5f, 1e-3f);
            EXPECT_NEAR(hit->normal.z, -1.f, 1e-4f);
            EXPECT_EQ(&hit->GetGameObject(), &box->GetGameObject());
            EXPECT_EQ(hit->GetRigidbody(), nullptr);
        }
        engine::Object::DestroyImmediate(&box->GetGameObject());
    }
}

TEST_F(PhysicsQueryTest, RayFromInsideAColliderSeesOnlyWhatLiesBeyond) {
    auto* around = MakeBox("Around", glm::vec3(0.f), glm::vec3(2.f));
    auto* wall = MakeBox("Wall", glm::vec3(0.f, 0.f, 5.f));
    const auto hit = Physics::Raycast(glm::vec3(0.f), kForward, 10.f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, wall);
    // The same inside a body's part.
    around->GetGameObject().AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    ASSERT_NE(around->AttachedRigidbody(), nullptr);
    const auto fromBody = Physics::Raycast(glm::vec3(0.f), kForward, 10.f);
    ASSERT_TRUE(fromBody);
    EXPECT_EQ(fromBody->collider, wall);
}

TEST_F(PhysicsQueryTest, TriggersFollowTheQueryAndTheGlobalSetting) {
    auto* trigger = MakeBox("Trigger", glm::vec3(0.f, 0.f, 2.f), glm::vec3(1.f), 0, true);
    auto* wall = MakeBox("Wall", glm::vec3(0.f, 0.f, 5.f));
    struct Case {
        bool globalHitsTriggers;
        QueryTriggerInteraction interaction;
        engine::Collider* expected;
    };
    const Case cases[] = {
        {true, QueryTriggerInteraction::UseGlobal, trigger},
        {false, QueryTriggerInteraction::UseGlobal, wall},
        {true, QueryTriggerInteraction::Ignore, wall},
        {false, QueryTriggerInteraction::Collide, trigger},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.interaction) * 2 + (c.globalHitsTriggers ? 1 : 0));
        Physics::SetQueriesHitTriggers(c.globalHitsTriggers);
        const auto hit =
            Physics::Raycast(glm::vec3(0.f), kForward, 10.f, Physics::kDefaultRaycastLayers, c.interaction);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->collider, c.expected);
        const auto sweep = Physics::SphereCast(glm::vec3(0.f), 0.2f, kForward, 10.f,
                                               Physics::kDefaultRaycastLayers, c.interaction);
        ASSERT_TRUE(sweep);
        EXPECT_EQ(sweep->collider, c.expected);
    }
}

TEST_F(PhysicsQueryTest, RaycastAllGivesOneHitPerColliderNearestFirst) {
    auto* far = MakeBox("Far", glm::vec3(0.f, 0.f, 8.f));
    auto* near = MakeBox("Near", glm::vec3(0.f, 0.f, 2.f));
    // Two boxes of one collider on the ray: reported once, at the nearer box.
    auto* shelf = engine::GameObject::Create("Shelf")->AddComponent<engine::CompoundBoxCollider>();
    shelf->GetTransform().SetPosition(glm::vec3(0.f, 0.f, 5.f));
    shelf->AddBox(glm::vec3(0.f, 0.f, -0.5f), glm::vec3(1.f, 1.f, 0.2f));
    shelf->AddBox(glm::vec3(0.f, 0.f, 0.5f), glm::vec3(1.f, 1.f, 0.2f));
    Physics::SyncTransforms();

    const auto hits = Physics::RaycastAll(engine::Ray(glm::vec3(0.f), kForward), 20.f);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider, near);
    EXPECT_EQ(hits[1].collider, shelf);
    EXPECT_NEAR(hits[1].distance, 5.f - 0.5f - 0.1f, 1e-3f);
    EXPECT_EQ(hits[2].collider, far);
}

TEST_F(PhysicsQueryTest, SphereCastCollectsTheNearestHitsInOrder) {
    std::array<engine::BoxCollider*, 5> boxes{};
    // Placed out of order, so that sorting is what puts them in order.
    const float zs[] = {10.f, 4.f, 8.f, 2.f, 6.f};
    for (int i = 0; i < 5; ++i) {
        boxes[static_cast<std::size_t>(i)] = MakeBox("Box", glm::vec3(0.2f, 0.f, zs[i]), glm::vec3(1.f));
    }
    MakeBox("Trigger", glm::vec3(0.f, 0.f, 3.f), glm::vec3(1.f, 1.f, 0.2f), 0, true);
    MakeBox("Aside", glm::vec3(3.f, 0.f, 3.f));

    std::array<engine::RaycastHit, 3> results{};
    const int count =
        Physics::SphereCastNonAlloc(glm::vec3(0.f), 0.3f, kForward, results, 20.f,
                                    Physics::kDefaultRaycastLayers, QueryTriggerInteraction::Ignore);
    ASSERT_EQ(count, 3);
    const engine::BoxCollider* expected[] = {boxes[3], boxes[1], boxes[4]};
    const float expectedZ[] = {2.f, 4.f, 6.f};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(results[static_cast<std::size_t>(i)].collider, expected[i]) << i;
        // The centre stops one radius before the face.
        EXPECT_NEAR(results[static_cast<std::size_t>(i)].distance, expectedZ[i] - 0.5f - 0.3f, 0.01f) << i;
        EXPECT_NEAR(results[static_cast<std::size_t>(i)].point.z, expectedZ[i] - 0.5f, 0.01f) << i;
    }

    std::array<engine::RaycastHit, 32> room{};
    EXPECT_EQ(Physics::SphereCastNonAlloc(glm::vec3(0.f), 0.3f, kForward, room, 20.f,
                                          Physics::kDefaultRaycastLayers, QueryTriggerInteraction::Collide),
              6);
    EXPECT_EQ(Physics::SphereCastNonAlloc(glm::vec3(0.f), 0.3f, glm::vec3(0.f), room), 0);
}

TEST_F(PhysicsQueryTest, EditedShapesAnswerAtOnceAndMovesAfterTheStep) {
    auto* box = MakeBox("Box", glm::vec3(0.f, 0.f, 5.f));
    auto distance = [] {
        const auto hit = Physics::Raycast(glm::vec3(0.f), kForward, 20.f);
        return hit ? hit->distance : -1.f;
    };
    EXPECT_NEAR(distance(), 4.5f, 1e-3f);

    box->SetSize(glm::vec3(1.f, 1.f, 3.f));
    EXPECT_NEAR(distance(), 3.5f, 1e-3f);
    box->SetCenter(glm::vec3(0.f, 0.f, 1.f));
    EXPECT_NEAR(distance(), 4.5f, 1e-3f);
    box->SetCenter(glm::vec3(0.f, 2.f, 0.f));
    EXPECT_EQ(distance(), -1.f);
    box->SetCenter(glm::vec3(0.f));

    // A moved Transform reaches the queries with the next fixed step.
    box->GetTransform().SetPosition(glm::vec3(0.f, 0.f, 8.f));
    EXPECT_NEAR(distance(), 3.5f, 1e-3f);
    StepPhysics();
    EXPECT_NEAR(distance(), 6.5f, 1e-3f);
    // So does a scale.
    box->GetTransform().SetLocalScale(glm::vec3(1.f, 1.f, 2.f));
    StepPhysics();
    EXPECT_NEAR(distance(), 5.f, 1e-3f);

    Physics::SetAutoSyncTransforms(true);
    box->GetTransform().SetPosition(glm::vec3(0.f, 0.f, 10.f));
    EXPECT_NEAR(distance(), 7.f, 1e-3f);

    box->SetEnabled(false);
    EXPECT_EQ(distance(), -1.f);
    box->SetEnabled(true);
    EXPECT_NEAR(distance(), 7.f, 1e-3f);
    box->GetGameObject().SetActive(false);
    EXPECT_EQ(distance(), -1.f);
}

TEST_F(PhysicsQueryTest, MasksReadTheLayerTheObjectIsOnNow) {
    auto* box = MakeBox("Box", glm::vec3(0.f, 0.f, 2.f));
    const std::uint32_t interactable = 1u << 8;
    EXPECT_FALSE(Physics::Raycast(glm::vec3(0.f), kForward, 5.f, interactable));
    box->GetGameObject().SetLayer(8);
    EXPECT_TRUE(Physics::Raycast(glm::vec3(0.f), kForward, 5.f, interactable));
    // The default mask leaves out "Ignore Raycast".
    box->GetGameObject().SetLayer(engine::LayerMask::NameToLayer("Ignore Raycast"));
    EXPECT_FALSE(Physics::Raycast(glm::vec3(0.f), kForward, 5.f));
    EXPECT_TRUE(Physics::Raycast(glm::vec3(0.f), kForward, 5.f, Physics::kAllLayers));
}

TEST_F(PhysicsQueryTest, HitsOnABodyNameThePartTheyStruck) {
    auto* root = engine::GameObject::Create("Cart");
    root->GetTransform().SetPosition(glm::vec3(0.f, 0.f, 4.f));
    auto* body = root->AddComponent<engine::Rigidbody>();
    body->SetIsKinematic(true);
    auto* hull = root->AddComponent<engine::BoxCollider>();
    auto* handle = engine::GameObject::Create("Handle", &root->GetTransform());
    handle->GetTransform().SetLocalPosition(glm::vec3(0.f, 2.f, 0.f));
    handle->SetLayer(9);
    auto* grip = handle->AddComponent<engine::SphereCollider>();

    const auto low = Physics::Raycast(glm::vec3(0.f), kForward, 10.f);
    ASSERT_TRUE(low);
    EXPECT_EQ(low->collider, hull);
    EXPECT_EQ(low->GetRigidbody(), body);
    const auto high = Physics::Raycast(glm::vec3(0.f, 2.f, 0.f), kForward, 10.f);
    ASSERT_TRUE(high);
    EXPECT_EQ(high->collider, grip);
    EXPECT_EQ(grip->AttachedRigidbody(), body);
    EXPECT_NEAR(high->distance, 3.5f, 1e-3f);
    // Each part is filtered by its own object's layer.
    EXPECT_FALSE(Physics::Raycast(glm::vec3(0.f, 2.f, 0.f), kForward, 10.f, ~(1u << 9)));
}

TEST_F(PhysicsQueryTest, CapsuleStandsAlongItsAxis) {
    auto* player = engine::GameObject::Create("Player");
    player->GetTransform().SetPosition(glm::vec3(0.f, 0.f, 3.f));
    auto* capsule = player->AddComponent<engine::CapsuleCollider>();
    capsule->SetRadius(0.3f);
    capsule->SetHeight(1.8f);
    const auto top = Physics::Raycast(glm::vec3(0.f, 5.f, 3.f), glm::vec3(0.f, -1.f, 0.f), 10.f);
    ASSERT_TRUE(top);
    EXPECT_NEAR(top->distance, 5.f - 0.9f, 1e-3f);
    const auto side = Physics::Raycast(glm::vec3(0.f), kForward, 10.f);
    ASSERT_TRUE(side);
    EXPECT_NEAR(side->distance, 2.7f, 1e-3f);
    EXPECT_NEAR(capsule->GetBounds().Size().y, 1.8f, 1e-4f);

    capsule->SetDirection(2);
    const auto lying = Physics::Raycast(glm::vec3(0.f), kForward, 10.f);
    ASSERT_TRUE(lying);
    EXPECT_NEAR(lying->distance, 3.f - 0.9f, 1e-3f);
    EXPECT_NEAR(capsule->GetBounds().Size().z, 1.8f, 1e-4f);
}

TEST_F(PhysicsQueryTest, BoundsFollowTheTransform) {
    auto* box = MakeBox("Box", glm::vec3(1.f, 2.f, 3.f), glm::vec3(2.f, 1.f, 1.f));
    box->SetCenter(glm::vec3(0.5f, 0.f, 0.f));
    box->GetTransform().SetEulerAngles(glm::vec3(0.f, 90.f, 0.f));
    const engine::Bounds bounds = box->GetBounds();
    // Turned a quarter about y: the long local x now runs along world z, and the centre with it.
    EXPECT_NEAR(bounds.center.x, 1.f, 1e-4f);
    EXPECT_NEAR(bounds.center.z, 2.5f, 1e-4f);
    EXPECT_NEAR(bounds.Size().x, 1.f, 1e-4f);
    EXPECT_NEAR(bounds.Size().z, 2.f, 1e-4f);
}

TEST_F(PhysicsQueryTest, OverlapsReportTouchingCollidersOnce) {
    auto* a = MakeBox("A", glm::vec3(0.f), glm::vec3(1.f), 6);
    auto* b = MakeBox("B", glm::vec3(1.2f, 0.f, 0.f), glm::vec3(1.f), 7);
    MakeBox("Far", glm::vec3(5.f, 0.f, 0.f));
    auto* zone = MakeBox("Zone", glm::vec3(0.f, 1.f, 0.f), glm::vec3(1.f), 0, true);

    auto sphere = Physics::OverlapSphere(glm::vec3(0.6f, 0.f, 0.f), 0.3f);
    std::sort(sphere.begin(), sphere.end());
    std::vector<engine::Collider*> both{a, b};
    std::sort(both.begin(), both.end());
    EXPECT_EQ(sphere, both);
    EXPECT_EQ(Physics::OverlapSphere(glm::vec3(0.6f, 0.f, 0.f), 0.3f, 1u << 7),
              std::vector<engine::Collider*>{b});
    // In the gap between them: inside both bounding boxes, touching neither shape.
    EXPECT_TRUE(Physics::OverlapSphere(glm::vec3(0.6f, 0.f, 0.f), 0.09f).empty());

    const auto box =
        Physics::OverlapBox(glm::vec3(0.f, 0.55f, 0.f), glm::vec3(0.1f), glm::quat(1.f, 0.f, 0.f, 0.f),
                            Physics::kAllLayers, QueryTriggerInteraction::Ignore);
    EXPECT_EQ(box, std::vector<engine::Collider*>{a});
    auto withTriggers = Physics::OverlapBox(glm::vec3(0.f, 0.55f, 0.f), glm::vec3(0.1f));
    EXPECT_EQ(withTriggers.size(), 2u);
    EXPECT_NE(std::find(withTriggers.begin(), withTriggers.end(), zone), withTriggers.end());
}

}  // namespace
