#include "engine/nav/NavMeshAgent.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "NavWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/MathUtil.h"
#include "engine/nav/NavMeshObstacle.h"

namespace nav_testing {
namespace {

using engine::NavMeshAgent;
using engine::NavPathStatus;

bool Arrived(const NavMeshAgent& agent) {
    return !agent.PathPending() && agent.RemainingDistance() <= agent.StoppingDistance();
}

float Horizontal(const glm::vec3& a, const glm::vec3& b) {
    return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
}

// Polls arrival from FixedUpdate the way a walker's script does.
class ArrivalProbe : public engine::Component {
public:
    NavMeshAgent* agent = nullptr;
    double arrivedAt = -1.0;
    glm::vec3 positionSeen{0.f};
    void FixedUpdate() override {
        if (arrivedAt < 0.0 && agent->HasPath() == false && Arrived(*agent)) {
            arrivedAt = engine::Time::FixedTime();
            positionSeen = agent->NextPosition();
        }
    }
};

class NavMeshAgentTest : public NavWorld {};

TEST_F(NavMeshAgentTest, WalksAroundTheWallAndStopsAtTheDestination) {
    BuildFrom(StoreBoxes());
    NavMeshAgent* agent = SpawnAgent("Walker", {-5.f, 0.f, -7.f});
    auto* probe = agent->GetGameObject().AddComponent<ArrivalProbe>();
    probe->agent = agent;
    const glm::vec3 target(-5.f, 0.f, -1.f);

    ASSERT_TRUE(agent->SetDestination(target));
    EXPECT_TRUE(agent->PathPending());
    EXPECT_TRUE(std::isinf(agent->RemainingDistance()));
    PhysicsStep();
    EXPECT_FALSE(agent->PathPending());
    EXPECT_EQ(agent->PathStatus(), NavPathStatus::Complete);
    EXPECT_GT(agent->RemainingDistance(), 19.f);

    ASSERT_TRUE(SimulateUntil([&] { return probe->arrivedAt >= 0.0; }, 20.0));
    // About 21 m at 3.5 m/s, with speeding up and braking.
    EXPECT_GT(probe->arrivedAt, 5.5);
    EXPECT_LT(probe->arrivedAt, 9.0);
    EXPECT_LT(Horizontal(probe->positionSeen, target), 0.1f);
    EXPECT_EQ(agent->PathStatus(), NavPathStatus::Complete);

    // It stops there and stays.
    Step(60);
    EXPECT_LT(Horizontal(agent->GetTransform().Position(), target), 0.1f);
    EXPECT_LT(glm::length(agent->Velocity()), 1e-3f);
    EXPECT_TRUE(Arrived(*agent));
}

TEST_F(NavMeshAgentTest, StoppingDistanceEndsTheWalkEarly) {
    BuildFrom(StoreBoxes());
    NavMeshAgent* agent = SpawnAgent("Walker", {0.f, 0.f, -2.f});
    agent->SetStoppingDistance(1.5f);
    ASSERT_TRUE(agent->SetDestination({6.f, 0.f, -2.f}));
    ASSERT_TRUE(SimulateUntil([&] { return !agent->HasPath(); }, 10.0));
    EXPECT_TRUE(Arrived(*agent));
    const float left = Horizontal(agent->NextPosition(), {6.f, 0.f, -2.f});
    EXPECT_GT(left, 1.2f);
    EXPECT_LE(left, 1.55f);
}

TEST_F(NavMeshAgentTest, TenAgentsReachTheirPlacesAroundTheShelves) {
    BuildFrom(StoreBoxes());
    // Standing places at the shelves' long faces, each walker starting across the store.
    const std::vector<std::pair<glm::vec3, glm::vec3>> walks = {
        {{-8.f, 0.f, -2.f}, {-5.f, 0.f, 1.75f}}, {{-6.f, 0.f, -2.f}, {2.f, 0.f, 1.75f}},
        {{-4.f, 0.f, -2.f}, {-5.f, 0.f, 4.25f}}, {{-2.f, 0.f, -2.f}, {2.f, 0.f, 4.25f}},
        {{0.f, 0.f, -2.f}, {-5.f, 0.f, 0.25f}},  {{2.f, 0.f, -2.f}, {3.5f, 0.f, 0.25f}},
        {{4.f, 0.f, -2.f}, {-6.5f, 0.f, 2.75f}}, {{6.f, 0.f, -2.f}, {0.5f, 0.f, 2.75f}},
        {{0.f, 0.f, 8.f}, {-3.5f, 0.f, 0.25f}},  {{2.f, 0.f, 8.f}, {0.5f, 0.f, 0.25f}},
    };
    std::vector<NavMeshAgent*> agents;
    for (std::size_t i = 0; i < walks.size(); ++i) {
        NavMeshAgent* agent = SpawnAgent("Customer" + std::to_string(i), walks[i].first);
        agent->SetSpeed(i % 2 == 0 ? 1.1f : 3.f);
        ASSERT_TRUE(agent->SetDestination(walks[i].second));
        agents.push_back(agent);
    }
    const bool allArrived = SimulateUntil(
        [&] {
            for (NavMeshAgent* agent : agents) {
                if (agent->HasPath()) {
                    return false;
                }
            }
            return true;
        },
        40.0);
    ASSERT_TRUE(allArrived);
    for (std::size_t i = 0; i < agents.size(); ++i) {
        SCOPED_TRACE(agents[i]->GetGameObject().Name());
        EXPECT_EQ(agents[i]->PathStatus(), NavPathStatus::Complete);
        EXPECT_LT(Horizontal(agents[i]->NextPosition(), walks[i].second), 0.4f);
    }
}

TEST_F(NavMeshAgentTest, TwoFlowsCrossingHeadOnKeepApartAndAllArrive) {
    BuildFrom(StoreBoxes());
    // Four lanes across the open floor in front of the partition, a walker at each end of each.
    std::vector<NavMeshAgent*> agents;
    std::vector<glm::vec3> ends;
    for (int lane = 0; lane < 4; ++lane) {
        const float z = -3.f + static_cast<float>(lane);
        for (const float x : {-8.f, 8.f}) {
            NavMeshAgent* agent = SpawnAgent("Walker" + std::to_string(agents.size()), {x, 0.f, z});
            agent->SetSpeed(2.5f);
            ends.emplace_back(-x, 0.f, z);
            ASSERT_TRUE(agent->SetDestination(ends.back()));
            agents.push_back(agent);
        }
    }
    float closest = 1e9f;
    const bool allArrived = SimulateUntil(
        [&] {
            bool done = true;
            for (std::size_t i = 0; i < agents.size(); ++i) {
                done = done && !agents[i]->HasPath();
                for (std::size_t j = i + 1; j < agents.size(); ++j) {
                    closest =
                        std::min(closest, Horizontal(agents[i]->NextPosition(), agents[j]->NextPosition()));
                }
            }
            return done;
        },
        12.0);
    // Alone each would take 16 m / 2.5 m/s and a little; walking into each other head on and
    // stalling there takes longer.
    EXPECT_TRUE(allArrived);
    // Touching is two radii.
    EXPECT_GT(closest, 0.5f);
    for (std::size_t i = 0; i < agents.size(); ++i) {
        SCOPED_TRACE(agents[i]->GetGameObject().Name());
        EXPECT_EQ(agents[i]->PathStatus(), NavPathStatus::Complete);
        EXPECT_LT(Horizontal(agents[i]->NextPosition(), ends[i]), 0.4f);
    }
}

TEST_F(NavMeshAgentTest, TwoAgentsHeadOnInANarrowCorridorBothGetThrough) {
    for (const float speed : {1.1f, 3.5f}) {
        SCOPED_TRACE("speed " + std::to_string(speed));
        BuildFrom(CorridorBoxes());
        NavMeshAgent* east = SpawnAgent("East", {-6.f, 0.f, 0.f});
        NavMeshAgent* west = SpawnAgent("West", {6.f, 0.f, 0.f});
        for (NavMeshAgent* agent : {east, west}) {
            agent->SetSpeed(speed);
        }
        ASSERT_TRUE(east->SetDestination({6.f, 0.f, 0.f}));
        ASSERT_TRUE(west->SetDestination({-6.f, 0.f, 0.f}));
        // Alone each would take 12 m / speed; meeting costs a stall, and one backs out and returns.
        const double bound = 2.0 * 12.0 / speed + 10.0;
        EXPECT_TRUE(SimulateUntil([&] { return !east->HasPath() && !west->HasPath(); }, bound));
        EXPECT_EQ(east->PathStatus(), NavPathStatus::Complete);
        EXPECT_EQ(west->PathStatus(), NavPathStatus::Complete);
        EXPECT_LT(Horizontal(east->NextPosition(), {6.f, 0.f, 0.f}), 0.1f);
        EXPECT_LT(Horizontal(west->NextPosition(), {-6.f, 0.f, 0.f}), 0.1f);
        EXPECT_GE(east->StallCount() + west->StallCount(), 1) << "they did meet";
        engine::Object::DestroyImmediate(&east->GetGameObject());
        engine::Object::DestroyImmediate(&west->GetGameObject());
    }
}

TEST_F(NavMeshAgentTest, ABystanderInTheCorridorMakesWayAndReturnsToItsPlace) {
    BuildFrom(CorridorBoxes());
    NavMeshAgent* bystander = SpawnAgent("Bystander", {0.f, 0.f, 0.f});
    NavMeshAgent* walker = SpawnAgent("Walker", {-6.f, 0.f, 0.f});
    ASSERT_TRUE(walker->SetDestination({6.f, 0.f, 0.f}));
    ASSERT_TRUE(SimulateUntil([&] { return !walker->HasPath(); }, 20.0));
    EXPECT_EQ(walker->PathStatus(), NavPathStatus::Complete);
    EXPECT_LT(Horizontal(walker->NextPosition(), {6.f, 0.f, 0.f}), 0.1f);
    ASSERT_TRUE(SimulateUntil([&] { return !bystander->HasPath(); }, 20.0));
    EXPECT_LT(Horizontal(bystander->NextPosition(), {0.f, 0.f, 0.f}), 0.1f);
}

TEST_F(NavMeshAgentTest, TheSecondOfTwoAgentsSentToOnePlaceGivesUpPromptly) {
    BuildFrom(StoreBoxes());
    NavMeshAgent* first = SpawnAgent("First", {-6.f, 0.f, -2.f});
    NavMeshAgent* second = SpawnAgent("Second", {6.f, 0.f, -2.f});
    first->SetSpeed(3.5f);
    second->SetSpeed(1.1f);
    const glm::vec3 place(2.f, 0.f, -2.f);
    ASSERT_TRUE(first->SetDestination(place));
    ASSERT_TRUE(second->SetDestination(place));
    // The first is there after about 2.5 s; the second arrives next to it and stops trying.
    ASSERT_TRUE(SimulateUntil([&] { return !first->HasPath() && !second->HasPath(); }, 8.0));
    EXPECT_EQ(first->PathStatus(), NavPathStatus::Complete);
    EXPECT_EQ(second->PathStatus(), NavPathStatus::Partial);
    EXPECT_GT(second->RemainingDistance(), second->StoppingDistance());
    EXPECT_LT(Horizontal(second->NextPosition(), place), 1.f);
    EXPECT_TRUE(Logs().Contains("standing at its destination"));
}

TEST_F(NavMeshAgentTest, DestroyingAnAgentWhileTheOtherYieldsToItLeavesNoTrace) {
    BuildFrom(CorridorBoxes());
    NavMeshAgent* east = SpawnAgent("East", {-6.f, 0.f, 0.f});
    NavMeshAgent* west = SpawnAgent("West", {6.f, 0.f, 0.f});
    ASSERT_TRUE(east->SetDestination({6.f, 0.f, 0.f}));
    ASSERT_TRUE(west->SetDestination({-6.f, 0.f, 0.f}));
    ASSERT_TRUE(SimulateUntil([&] { return east->StallCount() + west->StallCount() > 0; }, 20.0));
    Step(10);  // one of them now backs away for the other
    engine::Object::Destroy(&west->GetGameObject());
    Step();
    EXPECT_EQ(Nav().AgentCount(), 1u);
    ASSERT_TRUE(SimulateUntil([&] { return !east->HasPath(); }, 20.0));
    EXPECT_EQ(east->PathStatus(), NavPathStatus::Complete);
    EXPECT_LT(Horizontal(east->NextPosition(), {6.f, 0.f, 0.f}), 0.1f);
}

TEST_F(NavMeshAgentTest, AgentsBeyondTheCrowdsSizeStayOffTheMesh) {
    engine::NavMeshSettings settings;
    settings.maxAgents = 1;
    Nav().SetSettings(settings);
    BuildFrom(StoreBoxes());
    NavMeshAgent* first = SpawnAgent("First", {0.f, 0.f, -2.f});
    NavMeshAgent* second = SpawnAgent("Second", {2.f, 0.f, -2.f});
    EXPECT_TRUE(first->IsOnNavMesh());
    EXPECT_FALSE(second->IsOnNavMesh());
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Warning, "crowd is full"));
    // A place frees up and the waiting one joins at the next step.
    first->SetEnabled(false);
    PhysicsStep();
    EXPECT_TRUE(second->IsOnNavMesh());
}

TEST_F(NavMeshAgentTest, UnreachableDestinationReportsPartialPromptlyAndStopsNearest) {
    BuildFrom(StoreBoxes());
    NavMeshAgent* agent = SpawnAgent("Walker", {0.f, 0.f, -2.f});
    const glm::vec3 stockroom(-8.f, 0.f, -8.5f);
    ASSERT_TRUE(agent->SetDestination(stockroom));
    ASSERT_TRUE(SimulateUntil([&] { return !agent->PathPending(); }, 1.0));
    EXPECT_EQ(agent->PathStatus(), NavPathStatus::Partial);
    // It walks to the nearest reachable place, outside the stockroom walls, and stops there.
    ASSERT_TRUE(SimulateUntil([&] { return !agent->HasPath(); }, 20.0));
    EXPECT_EQ(agent->PathStatus(), NavPathStatus::Partial);
    EXPECT_GT(Horizontal(agent->NextPosition(), stockroom), 1.f);
    EXPECT_LT(agent->NextPosition().z, -4.f) << "behind the partition, by the stockroom";

    EXPECT_FALSE(agent->SetDestination({60.f, 0.f, 0.f})) << "nothing on the mesh near it";
    EXPECT_EQ(agent->PathStatus(), NavPathStatus::Invalid);
    EXPECT_FALSE(agent->HasPath());
}

TEST_F(NavMeshAgentTest, DisabledMidWalkItStopsAndEnabledItCarriesOn) {
    BuildFrom(StoreBoxes());
    NavMeshAgent* agent = SpawnAgent("Walker", {-8.f, 0.f, -2.f});
    const glm::vec3 target(8.f, 0.f, -2.f);
    ASSERT_TRUE(agent->SetDestination(target));
    Step(60);
    agent->SetEnabled(false);
    EXPECT_FALSE(agent->IsOnNavMesh());
    const glm::vec3 stoppedAt = agent->GetTransform().Position();
    EXPECT_GT(stoppedAt.x, -7.f);
    Step(60);
    EXPECT_EQ(agent->GetTransform().Position(), stoppedAt);
    EXPECT_EQ(Nav().AgentCount(), 0u);

    agent->SetEnabled(true);
    EXPECT_TRUE(agent->HasPath());
    ASSERT_TRUE(SimulateUntil([&] { return !agent->HasPath(); }, 10.0));
    EXPECT_LT(Horizontal(agent->NextPosition(), target), 0.1f);
}

TEST_F(NavMeshAgentTest, StoppedAgentHoldsItsPathAndResumes) {
    BuildFrom(StoreBoxes());
    NavMeshAgent* agent = SpawnAgent("Walker", {-8.f, 0.f, -2.f});
    const glm::vec3 target(8.f, 0.f, -2.f);
    ASSERT_TRUE(agent->SetDestination(target));
    Step(60);
    agent->SetIsStopped(true);
    Step(60);  // braking at 8 m/s^2 takes under half a second
    const glm::vec3 held = agent->NextPosition();
    Step(120);
    EXPECT_LT(glm::distance(agent->NextPosition(), held), 1e-3f);
    EXPECT_TRUE(agent->HasPath());
    EXPECT_EQ(agent->StallCount(), 0) << "standing still on purpose is no stall";

    agent->SetIsStopped(false);
    ASSERT_TRUE(SimulateUntil([&] { return !agent->HasPath(); }, 10.0));
    EXPECT_LT(Horizontal(agent->NextPosition(), target), 0.1f);

    ASSERT_TRUE(agent->SetDestination({-8.f, 0.f, -2.f}));
    Step(30);
    agent->ResetPath();
    EXPECT_FALSE(agent->HasPath());
    Step(60);
    const glm::vec3 reset = agent->NextPosition();
    Step(60);
    EXPECT_LT(glm::distance(agent->NextPosition(), reset), 1e-3f);
}

TEST_F(NavMeshAgentTest, CarvingAcrossItsWayMakesAWalkingAgentReplan) {
    BuildFrom(StoreBoxes());
    NavMeshAgent* agent = SpawnAgent("Walker", {-1.5f, 0.f, -2.f});
    agent->SetSpeed(1.f);
    const glm::vec3 target(-1.5f, 0.f, 5.f);
    ASSERT_TRUE(agent->SetDestination(target));
    PhysicsStep();
    const float straight = agent->RemainingDistance();
    EXPECT_NEAR(straight, 7.f, 0.1f);

    // A shelf is put down in the aisle between the shelf columns, across its way.
    engine::GameObject* shelf = engine::GameObject::Create("PlacedShelf");
    shelf->GetTransform().SetPosition({-1.5f, 0.9f, 2.25f});
    shelf->AddComponent<engine::NavMeshObstacle>()->SetSize({3.f, 1.8f, 1.f});
    PhysicsStep();
    PhysicsStep();
    EXPECT_GT(agent->RemainingDistance(), straight + 2.f) << "the way round the shelves";
    ASSERT_TRUE(SimulateUntil([&] { return !agent->HasPath(); }, 30.0));
    EXPECT_EQ(agent->PathStatus(), NavPathStatus::Complete);
    EXPECT_LT(Horizontal(agent->NextPosition(), target), 0.1f);
}

TEST_F(NavMeshAgentTest, WarpAndOutsideMovesPlaceTheAgentAndReplan) {
    BuildFrom(StoreBoxes());
    NavMeshAgent* agent = SpawnAgent("Walker", {-8.f, 0.5f, -2.f});
    EXPECT_NEAR(agent->NextPosition().y, 0.f, 0.15f) << "placed on the mesh when enabled";
    const glm::vec3 target(8.f, 0.f, -2.f);
    ASSERT_TRUE(agent->SetDestination(target));
    Step(30);

    ASSERT_TRUE(agent->Warp({6.f, 1.f, -1.f}));
    EXPECT_LT(Horizontal(agent->GetTransform().Position(), {6.f, 0.f, -1.f}), 0.01f);
    EXPECT_NEAR(agent->GetTransform().Position().y, 0.f, 0.15f);
    EXPECT_TRUE(agent->PathPending());
    PhysicsStep();
    EXPECT_LT(agent->RemainingDistance(), 2.5f);
    EXPECT_FALSE(agent->Warp({60.f, 0.f, 0.f}));

    // A script that moves the transform has the same effect.
    agent->GetTransform().SetPosition({-6.f, 0.f, -2.f});
    PhysicsStep();
    EXPECT_GT(agent->RemainingDistance(), 13.f);
    ASSERT_TRUE(SimulateUntil([&] { return !agent->HasPath(); }, 10.0));
    EXPECT_LT(Horizontal(agent->NextPosition(), target), 0.1f);
}

TEST_F(NavMeshAgentTest, WithoutUpdatePositionTheTransformStaysWhileTheAgentMoves) {
    BuildFrom(StoreBoxes());
    NavMeshAgent* agent = SpawnAgent("Walker", {-8.f, 0.f, -2.f});
    agent->SetUpdatePosition(false);
    agent->SetUpdateRotation(false);
    const glm::vec3 placed = agent->GetTransform().Position();
    const glm::quat facing = agent->GetTransform().Rotation();
    ASSERT_TRUE(agent->SetDestination({8.f, 0.f, -2.f}));
    Step(60);
    EXPECT_GT(agent->NextPosition().x, -6.f);
    EXPECT_EQ(agent->GetTransform().Position(), placed);
    EXPECT_EQ(agent->GetTransform().Rotation(), facing);

    agent->SetUpdatePosition(true);
    agent->SetUpdateRotation(true);
    PhysicsStep();
    EXPECT_LT(glm::distance(agent->GetTransform().Position(), agent->NextPosition()), 1e-4f);
}

TEST_F(NavMeshAgentTest, RotationTurnsTowardTheMovementAtTheAngularSpeed) {
    BuildFrom(StoreBoxes());
    NavMeshAgent* agent = SpawnAgent("Walker", {-8.f, 0.f, -2.f});
    agent->SetAngularSpeed(90.f);
    // Facing +z; the walk goes along +x, a quarter turn away.
    ASSERT_TRUE(agent->SetDestination({8.f, 0.f, -2.f}));
    SimulateUntil([&] { return glm::length(agent->Velocity()) > 0.2f; }, 1.0);
    const double start = engine::Time::FixedTime();
    ASSERT_TRUE(SimulateUntil(
        [&] { return engine::math::Angle(agent->GetTransform().Forward(), glm::vec3(1.f, 0.f, 0.f)) < 1.f; },
        3.0));
    const double took = engine::Time::FixedTime() - start;
    EXPECT_GT(took, 0.85);
    EXPECT_LT(took, 1.15);
}

TEST_F(NavMeshAgentTest, SettingVelocityPushesTheAgentAndItComesBack) {
    BuildFrom(StoreBoxes());
    NavMeshAgent* agent = SpawnAgent("Walker", {0.f, 0.f, -2.f});
    PhysicsStep();
    agent->SetVelocity({0.f, 0.f, 2.f});
    EXPECT_FLOAT_EQ(agent->Velocity().z, 2.f);
    PhysicsStep();
    EXPECT_GT(agent->NextPosition().z, -2.f + 0.02f);
    // With no walk, its acceleration brakes it to a stand.
    Step(60);
    EXPECT_LT(glm::length(agent->Velocity()), 1e-3f);
}

TEST_F(NavMeshAgentTest, AnAgentNeedsAMeshToWalk) {
    NavMeshAgent* agent = SpawnAgent("Walker", {0.f, 0.f, -2.f});
    EXPECT_FALSE(agent->IsOnNavMesh());
    EXPECT_FALSE(agent->SetDestination({5.f, 0.f, -2.f}));
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Warning, "on the mesh"));

    // Built later, it joins; rebuilt from scratch mid-walk, it carries on.
    BuildFrom(StoreBoxes());
    EXPECT_TRUE(agent->IsOnNavMesh());
    ASSERT_TRUE(agent->SetDestination({5.f, 0.f, -2.f}));
    Step(30);
    ASSERT_TRUE(Nav().Build());
    EXPECT_TRUE(agent->HasPath());
    ASSERT_TRUE(SimulateUntil([&] { return !agent->HasPath(); }, 10.0));
    EXPECT_LT(Horizontal(agent->NextPosition(), {5.f, 0.f, -2.f}), 0.1f);
}

}  // namespace
}  // namespace nav_testing
