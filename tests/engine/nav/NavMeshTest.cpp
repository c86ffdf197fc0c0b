#include "engine/nav/NavMesh.h"

#include <gtest/gtest.h>

#include "NavWorld.h"
#include "engine/core/GameObject.h"
#include "engine/math/MathUtil.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSource.h"

namespace nav_testing {
namespace {

using engine::NavArea;
using engine::NavPathStatus;

class NavMeshTest : public NavWorld {};

TEST_F(NavMeshTest, PathAroundTheWallIsCompleteAndLongerThanTheStraightLine) {
    BuildFrom(StoreBoxes());
    const glm::vec3 behind(-5.f, 0.f, -7.f);
    const glm::vec3 front(-5.f, 0.f, -1.f);

    const engine::NavMeshPath path = Nav().CalculatePath(behind, front);

    EXPECT_EQ(path.status, NavPathStatus::Complete);
    ASSERT_GE(path.corners.size(), 3u);
    EXPECT_NEAR(path.corners.front().x, behind.x, 0.01f);
    EXPECT_NEAR(path.corners.back().z, front.z, 0.01f);
    // Around the partition's end at x = 5 and back: about 2 * sqrt(10^2 + 3^2).
    EXPECT_GT(path.Length(), 19.f);
    EXPECT_LT(path.Length(), 23.f);
    for (const glm::vec3& corner : path.corners) {
        EXPECT_NEAR(corner.y, 0.f, 0.25f);
    }
}

TEST_F(NavMeshTest, TargetsThatCannotBeReachedGiveNoCompletePath) {
    BuildFrom(StoreBoxes());
    const glm::vec3 start(0.f, 0.f, -2.f);
    struct Case {
        const char* what;
        glm::vec3 target;
        NavPathStatus status;
    };
    const Case cases[] = {
        {"inside the closed stockroom", {-8.f, 0.f, -8.5f}, NavPathStatus::Partial},
        {"inside a solid shelf", {2.f, 0.5f, 1.f}, NavPathStatus::Partial},
        {"far off the floor", {60.f, 0.f, 0.f}, NavPathStatus::Invalid},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const engine::NavMeshPath path = Nav().CalculatePath(start, c.target);
        EXPECT_EQ(path.status, c.status);
        if (c.status == NavPathStatus::Partial) {
            // The path ends at the reachable place nearest the target, outside the walls.
            ASSERT_FALSE(path.corners.empty());
            EXPECT_GT(glm::distance(path.corners.back(), c.target), 0.3f);
        }
    }
    Nav().Clear();
    EXPECT_EQ(Nav().CalculatePath(start, {1.f, 0.f, -2.f}).status, NavPathStatus::Invalid);
}

TEST_F(NavMeshTest, SamplePositionFindsTheFloorNearAPoint) {
    BuildFrom(StoreBoxes());

    const auto above = Nav().SamplePosition({3.f, 1.f, -2.f}, 1.5f);
    ASSERT_TRUE(above.has_value());
    EXPECT_NEAR(above->position.y, 0.f, 0.15f);
    EXPECT_NEAR(above->position.x, 3.f, 0.01f);
    EXPECT_NEAR(above->distance, 1.f, 0.15f);

    // From inside a shelf the nearest floor keeps the agent radius off its face (z = 0.6).
    const auto shelf = Nav().SamplePosition({2.f, 0.f, 0.8f}, 1.f);
    ASSERT_TRUE(shelf.has_value());
    EXPECT_LT(shelf->position.z, 0.6f - Nav().Settings().agentRadius + 0.05f);

    EXPECT_FALSE(Nav().SamplePosition({3.f, 1.f, -2.f}, 0.5f).has_value());
    EXPECT_FALSE(Nav().SamplePosition({40.f, 0.f, 0.f}, 5.f).has_value());
}

TEST_F(NavMeshTest, RaycastStopsAtWallsAndPassesTheDoor) {
    BuildFrom(StoreBoxes());

    EXPECT_FALSE(Nav().Raycast({-1.5f, 0.f, 2.25f}, {0.f, 0.f, 8.f}).has_value()) << "through the door";

    const auto hit = Nav().Raycast({4.f, 0.f, 5.f}, {4.f, 0.f, 8.f});
    ASSERT_TRUE(hit.has_value());
    // The wall's face is at z = 5.9; walkable space ends the agent radius before it.
    EXPECT_NEAR(hit->position.z, 5.9f - Nav().Settings().agentRadius, 0.15f);
    EXPECT_LT(hit->normal.z, -0.9f);
    EXPECT_NEAR(hit->distance, hit->position.z - 5.f, 0.01f);
}

TEST_F(NavMeshTest, SourcesInTheSceneBuildTheMeshAndChangesRebuildIt) {
    engine::NavMeshSource* partition = nullptr;
    for (const engine::NavBox& box : StoreBoxes()) {
        engine::GameObject* object = engine::GameObject::Create("Part");
        object->GetTransform().SetPosition(box.center);
        auto* source = object->AddComponent<engine::NavMeshSource>();
        source->SetSize(box.size);
        source->SetArea(box.area);
        if (box.center == glm::vec3(-2.5f, 1.25f, -4.f)) {
            partition = source;
        }
    }
    ASSERT_NE(partition, nullptr);
    EXPECT_TRUE(Nav().IsDirty());
    PhysicsStep();  // the physics step builds a dirty mesh
    ASSERT_TRUE(Nav().IsBuilt());
    EXPECT_FALSE(Nav().IsDirty());
    const glm::vec3 behind(-5.f, 0.f, -7.f);
    const glm::vec3 front(-5.f, 0.f, -1.f);
    EXPECT_GT(Nav().CalculatePath(behind, front).Length(), 19.f);

    // A hidden wall opens the mesh.
    partition->GetGameObject().SetActive(false);
    EXPECT_TRUE(Nav().IsDirty());
    PhysicsStep();
    EXPECT_NEAR(Nav().CalculatePath(behind, front).Length(), 6.f, 0.1f);

    partition->GetGameObject().SetActive(true);
    PhysicsStep();
    EXPECT_GT(Nav().CalculatePath(behind, front).Length(), 19.f);

    // Moved 6 m to the right, the partition leaves a gap on the left.
    const std::uint64_t before = Nav().Version();
    partition->GetTransform().SetPosition({3.5f, 1.25f, -4.f});
    PhysicsStep();
    EXPECT_NE(Nav().Version(), before);
    const engine::NavMeshPath moved = Nav().CalculatePath(behind, front);
    EXPECT_EQ(moved.status, NavPathStatus::Complete);
    EXPECT_NEAR(moved.Length(), 6.f, 0.1f);
}

TEST_F(NavMeshTest, NothingWalkableBuildsNothing) {
    Nav().SetBoxes({Solid({0.f, 1.f, 0.f}, {4.f, 2.f, 4.f})});
    EXPECT_FALSE(Nav().Build());
    EXPECT_FALSE(Nav().IsBuilt());
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Warning, "nothing walkable"));
}

class NavMeshObstacleTest : public NavWorld {
protected:
    engine::NavMeshObstacle* AddObstacle(const glm::vec3& position, const glm::vec3& size) {
        engine::GameObject* object = engine::GameObject::Create("Obstacle");
        object->GetTransform().SetPosition(position);
        auto* obstacle = object->AddComponent<engine::NavMeshObstacle>();
        obstacle->SetSize(size);
        return obstacle;
    }
    // Through the aisle between the two shelf columns.
    const glm::vec3 aisleStart_{-1.5f, 0.f, -1.f};
    const glm::vec3 aisleEnd_{-1.5f, 0.f, 5.f};
};

TEST_F(NavMeshObstacleTest, CarvingReroutesAPathAndTurningItOffRestoresIt) {
    BuildFrom(StoreBoxes());
    const float open = Nav().CalculatePath(aisleStart_, aisleEnd_).Length();
    EXPECT_NEAR(open, 6.f, 0.1f);

    engine::NavMeshObstacle* obstacle = AddObstacle({-1.5f, 0.9f, 2.25f}, {3.f, 1.8f, 1.f});
    EXPECT_FALSE(obstacle->IsCarved()) << "takes effect in the physics step";
    PhysicsStep();
    EXPECT_TRUE(obstacle->IsCarved());
    const engine::NavMeshPath around = Nav().CalculatePath(aisleStart_, aisleEnd_);
    EXPECT_EQ(around.status, NavPathStatus::Complete);
    EXPECT_GT(around.Length(), open + 2.f);
    EXPECT_FALSE(Nav().SamplePosition({-1.5f, 0.f, 2.25f}, 0.2f).has_value());

    // Carried away: carving off.
    obstacle->SetCarving(false);
    ASSERT_TRUE(Nav().Rebuild());
    EXPECT_FALSE(obstacle->IsCarved());
    EXPECT_NEAR(Nav().CalculatePath(aisleStart_, aisleEnd_).Length(), open, 0.01f);

    // Placed again, then disabled with its object.
    obstacle->SetCarving(true);
    PhysicsStep();
    EXPECT_GT(Nav().CalculatePath(aisleStart_, aisleEnd_).Length(), open + 2.f);
    obstacle->GetGameObject().SetActive(false);
    PhysicsStep();
    EXPECT_NEAR(Nav().CalculatePath(aisleStart_, aisleEnd_).Length(), open, 0.01f);
}

TEST_F(NavMeshObstacleTest, CarvedFootprintFollowsTheTransformsTurnAndPlace) {
    BuildFrom(StoreBoxes());
    // 3 m long along its local x; turned 90 degrees it lies along z.
    engine::NavMeshObstacle* obstacle = AddObstacle({0.f, 0.5f, -2.f}, {3.f, 1.f, 0.4f});
    obstacle->GetTransform().SetRotation(engine::math::Euler({0.f, 90.f, 0.f}));
    PhysicsStep();
    auto onMesh = [this](const glm::vec3& p) {
        const auto hit = Nav().SamplePosition(p, 0.3f);
        return hit && glm::distance(glm::vec2(hit->position.x, hit->position.z), glm::vec2(p.x, p.z)) < 0.05f;
    };
    EXPECT_FALSE(onMesh({0.f, 0.f, -3.f}));
    EXPECT_FALSE(onMesh({0.f, 0.f, -1.f}));
    EXPECT_TRUE(onMesh({-1.3f, 0.f, -2.f}));
    EXPECT_TRUE(onMesh({1.3f, 0.f, -2.f}));

    // Moving while carving cuts it again at the new place.
    const std::uint64_t before = Nav().Version();
    obstacle->GetTransform().SetPosition({4.f, 0.5f, -2.f});
    PhysicsStep();
    EXPECT_NE(Nav().Version(), before);
    EXPECT_TRUE(onMesh({0.f, 0.f, -3.f}));
    EXPECT_FALSE(onMesh({4.f, 0.f, -3.f}));
}

TEST_F(NavMeshObstacleTest, ALongTurnedObstacleCutsItsWholeLength) {
    // Far longer than the few tiles the cache rebuilds for one obstacle.
    BuildFrom({Floor({0.f, -0.1f, 0.f}, {40.f, 0.2f, 40.f})});
    engine::NavMeshObstacle* wall = AddObstacle({0.f, 1.f, 0.f}, {30.f, 2.f, 0.3f});
    wall->GetTransform().SetRotation(engine::math::Euler({0.f, 30.f, 0.f}));
    PhysicsStep();
    ASSERT_TRUE(wall->IsCarved());
    const glm::vec3 along = wall->GetTransform().Rotation() * glm::vec3(1.f, 0.f, 0.f);
    for (float t = -14.f; t <= 14.f; t += 2.f) {
        const glm::vec3 point = along * t;
        const auto hit = Nav().SamplePosition(point, 0.2f);
        EXPECT_FALSE(hit && glm::distance(glm::vec2(hit->position.x, hit->position.z),
                                          glm::vec2(point.x, point.z)) < 0.05f)
            << "uncut at " << t << " m";
    }
    // Nothing walks through it: the way round goes past one of its ends.
    const glm::vec3 normal = wall->GetTransform().Rotation() * glm::vec3(0.f, 0.f, 1.f);
    const engine::NavMeshPath path = Nav().CalculatePath(normal * 3.f, normal * -3.f);
    EXPECT_GT(path.Length(), 25.f);

    wall->GetGameObject().SetActive(false);
    PhysicsStep();
    EXPECT_NEAR(Nav().CalculatePath(normal * 3.f, normal * -3.f).Length(), 6.f, 0.1f);
}

TEST_F(NavMeshObstacleTest, ObstaclesSurviveAFullRebuild) {
    BuildFrom(StoreBoxes());
    engine::NavMeshObstacle* obstacle = AddObstacle({-1.5f, 0.9f, 2.25f}, {3.f, 1.8f, 1.f});
    PhysicsStep();
    const float carved = Nav().CalculatePath(aisleStart_, aisleEnd_).Length();
    ASSERT_TRUE(Nav().Build());
    EXPECT_TRUE(obstacle->IsCarved());
    EXPECT_NEAR(Nav().CalculatePath(aisleStart_, aisleEnd_).Length(), carved, 0.01f);
}

}  // namespace
}  // namespace nav_testing
