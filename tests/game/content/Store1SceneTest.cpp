/*
 * Checks the geometry of the first scene against the layout constants: markers, floor, camera,
 * walls and walkable mesh. The fixture loads the scene and runs the loop until the navmesh exists,
 * and the tests then query it by raycasts, path searches and mesh sampling. Raycasts tell which
 * top-level object is hit and how far away it is, while path searches tell which places are
 * connected. Changes to the scene, such as a hidden wall or a new agent, are followed by a step
 * before the result is queried.
 */
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/GameTestWorld.h"
#include "game/content/GameScenes.h"
#include "game/content/Store1Layout.h"
#include "game/world/GameLayers.h"

namespace {

using engine::NavPathStatus;

class Store1SceneTest : public testing_support::GameTestWorld {
protected:
    Store1SceneTest() {
        RegisterGameScenes(GetEngine().Scenes());
        GetEngine().Scenes().LoadScene(FirstSceneName());
        // The first physics step builds the navmesh and carves the expansion walls.
        EXPECT_TRUE(RunUntil([this] { return Nav().IsBuilt(); }, 5));
        Step();
    }
    ~Store1SceneTest() override { engine::LayerMask::ResetLayerNames(); }

    engine::NavMesh& Nav() { return GetEngine().Navigation(); }

    // The top-level object a ray hit belongs to.
    static std::string HitObject(const std::optional<engine::RaycastHit>& hit) {
        // Colliders may sit on children, so the root's name is compared. A miss becomes the text
        // "nothing", which lets hits and misses share one comparison.
        return hit ? hit->collider->GetTransform().Root().GetGameObject().Name() : "nothing";
    }
};

TEST_F(Store1SceneTest, BootsAsTheFirstSceneWithEveryPlaceMarked) {
    EXPECT_EQ(GetEngine().Scenes().GetActiveScene().Name(), "Store1Scene");
    for (const auto& place : Store1Layout::Places()) {
        auto* marker = engine::GameObject::Find(place.name);
        ASSERT_NE(marker, nullptr) << place.name;
        EXPECT_LT(glm::length(marker->GetTransform().Position() - place.position), 1e-4f) << place.name;
        // The forward vector's z is the cosine of the yaw: 1 for a marker at 0 degrees, -1 for one
        // turned by 180.
        EXPECT_NEAR(marker->GetTransform().Forward().z, std::cos(glm::radians(place.yaw)), 1e-4f)
            << place.name;
    }
    auto* bay = engine::GameObject::Find(Store1Layout::DeliveryBay.name);
    // The equal count, together with the lookup by name below, rules out extra children under the
    // bay.
    ASSERT_EQ(bay->GetTransform().ChildCount(), Store1Layout::DropPoints().size());
    // The ray below starts 8 m above a drop point and is 7.9 m long, so it ends 10 cm short and a
    // floor at the point's own height does not count as an obstacle.
    for (const auto& point : Store1Layout::DropPoints()) {
        auto* marker = bay->GetTransform().Find(point.name);
        ASSERT_NE(marker, nullptr) << point.name;
        EXPECT_LT(glm::length(marker->Position() - point.position), 1e-4f) << point.name;
        EXPECT_LT(glm::length(point.position - Store1Layout::DoorCenter), 6.f) << point.name;
        // Cartons fall onto the bay from 7 m up: nothing may stand in the way.
        EXPECT_EQ(HitObject(engine::Physics::Raycast(point.position + glm::vec3(0.f, 8.f, 0.f),
                                                     {0.f, -1.f, 0.f}, 7.9f, engine::Physics::kAllLayers)),
                  "nothing")
            << point.name;
    }
    EXPECT_EQ(engine::GameObject::Find("Paths")->GetTransform().ChildCount(), 11u);
}

TEST_F(Store1SceneTest, SpawnIsInsideOnWalkableFloorAndTheCameraLooksFromItsEye) {
    const glm::vec3 spawn = Store1Layout::PlayerSpawn.position;
    EXPECT_TRUE(Store1Layout::Interior.Contains(spawn));
    // Starts 1 m above the spawn and sees only the ground layer, so neither the player's body nor
    // a wall can be mistaken for the floor unless it is on that layer.
    const auto floor = engine::Physics::Raycast(spawn + glm::vec3(0.f, 1.f, 0.f), {0.f, -1.f, 0.f}, 5.f,
                                                GameLayers::Mask(GameLayers::Ground));
    ASSERT_EQ(HitObject(floor), "Ground_Store");
    EXPECT_NEAR(floor->point.y, 0.f, 1e-3f);
    const auto onMesh = Nav().SamplePosition(spawn, 0.1f);
    ASSERT_TRUE(onMesh.has_value());
    EXPECT_LT(onMesh->distance, 0.06f);

    // The player's camera looks from the eye from the first frame; the motor keeps a 1 cm skin
    // above the floor.
    auto* camera = engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    // The 2 cm tolerance is just wide enough for the motor's 1 cm skin, which lifts the player and
    // with it the eye.
    EXPECT_LT(glm::length(camera->GetTransform().Position() -
                          (spawn + glm::vec3(0.f, Store1Layout::EyeHeight, 0.f))),
              0.02f);
    // A z above 0.9 keeps the view within about 26 degrees of +Z, the way into the store.
    EXPECT_GT(camera->GetTransform().Forward().z, 0.9f);
}

TEST_F(Store1SceneTest, TheStartingShelfsPlaceIsReachableFromTheStreetThroughTheDoor) {
    const glm::vec3 turnIn{14.7f, 0.f, -3.f};
    // Finds the first path segment that crosses z = 0, the line of the facade, and tells whether
    // it does so inside the door gap. A path that does not cross the line, or has fewer than two
    // corners, gives false.
    auto throughDoor = [](const engine::NavMeshPath& path) {
        for (std::size_t i = 1; i < path.corners.size(); ++i) {
            const glm::vec3 a = path.corners[i - 1];
            const glm::vec3 b = path.corners[i];
            if ((a.z < 0.f) != (b.z < 0.f)) {
                // Linear interpolation to z = 0. From (14, -1) to (18, 3) in x and z this gives 14
                // + 4 * 1 / 4 = 15. The ends lie on different sides of the line, so the divisor
                // cannot be zero.
                const float x = a.x + (b.x - a.x) * (0.f - a.z) / (b.z - a.z);
                return x > Store1Layout::DoorGap.min.x && x < Store1Layout::DoorGap.max.x;
            }
        }
        return false;
    };
    const auto points = Store1Layout::StartingShelfCustomerPoints();
    for (const glm::vec3& goal :
         {points[0].position, points[1].position, points[2].position, Store1Layout::StartingShelf.position}) {
        const auto path = Nav().CalculatePath(turnIn, goal);
        EXPECT_EQ(path.status, NavPathStatus::Complete) << goal.x << ", " << goal.z;
        EXPECT_TRUE(throughDoor(path)) << goal.x << ", " << goal.z;
    }

    // A walker sent from the sidewalk gets there.
    auto* walker = engine::GameObject::Create("Walker");
    walker->GetTransform().SetPosition(turnIn);
    auto* agent = walker->AddComponent<engine::NavMeshAgent>();
    agent->SetSpeed(2.5f);
    Step();
    // Without an accepted destination the wait below would only run out its 600 frames, so the
    // test stops here.
    ASSERT_TRUE(agent->SetDestination(points[0].position));
    EXPECT_TRUE(RunUntil(
        [&] { return glm::length(walker->GetTransform().Position() - points[0].position) < 0.1f; }, 600));
}

TEST_F(Store1SceneTest, WallsStopObstacleRaysAndTheDoorwayLetsThemThrough) {
    const std::uint32_t walls = GameLayers::Mask(GameLayers::Obstacle);
    struct Case {
        const char* what;
        glm::vec3 origin;
        glm::vec3 direction;
        std::uint32_t mask;
        std::string hit;
        float distance;
    };
    // The distances fix the wall faces: 6 m either way from x = 16 puts them at x = 10 and x = 22,
    // 2.7 m from z = -3 puts the facade at z = -0.3, and 13 m puts the back wall at z = 10.
    const Case cases[] = {
        {"west wall from inside", {16.f, 1.5f, 5.f}, {-1.f, 0.f, 0.f}, walls, "Wall_West", 6.f},
        {"first expansion wall", {16.f, 1.5f, 5.f}, {1.f, 0.f, 0.f}, walls, "Wall_Exp1", 6.f},
        {"a window from the street (its glass is solid)",
         {12.f, 1.5f, -3.f},
         {0.f, 0.f, 1.f},
         walls,
         "Facade_W",
         2.7f},
        {"through the doorway to the back of room A",
         {16.f, 1.2f, -3.f},
         {0.f, 0.f, 1.f},
         walls,
         "Wall_Exp2",
         13.f},
        {"walls are not ground",
         {16.f, 1.5f, 5.f},
         {-1.f, 0.f, 0.f},
         GameLayers::Mask(GameLayers::Ground),
         "nothing",
         0.f},
    };
    for (const Case& c : cases) {
        const auto hit = engine::Physics::Raycast(c.origin, c.direction, 50.f, c.mask);
        EXPECT_EQ(HitObject(hit), c.hit) << c.what;
        // The row that expects "nothing" has no hit to measure, so its distance of 0 is not
        // compared.
        if (hit) {
            EXPECT_NEAR(hit->distance, c.distance, 1e-3f) << c.what;
            EXPECT_EQ(hit->collider->Layer(), GameLayers::Obstacle) << c.what;
        }
    }
}

TEST_F(Store1SceneTest, ClosedRoomsAndTheWalkersSpawnAreOffTheWalkableMesh) {
    // The factor keeps x and z and sets y to 0, which moves the room's centre down to floor
    // height.
    const glm::vec3 roomB = Store1Layout::RoomB.Center() * glm::vec3(1.f, 0.f, 1.f);
    // Anything but Complete passes, so a partial path that ends at the closed wall counts as
    // unreachable too.
    EXPECT_NE(Nav().CalculatePath(Store1Layout::PlayerSpawn.position, roomB).status, NavPathStatus::Complete);
    EXPECT_FALSE(Nav().SamplePosition(Store1Layout::WalkerSpawn, 5.f).has_value());

    // Hiding the first expansion wall opens room B.
    engine::GameObject::Find("Wall_Exp1")->SetActive(false);
    // The navmesh takes up the hidden wall while the loop runs; the same query as above must then
    // succeed.
    Step();
    EXPECT_EQ(Nav().CalculatePath(Store1Layout::PlayerSpawn.position, roomB).status, NavPathStatus::Complete);
}

}  // namespace
