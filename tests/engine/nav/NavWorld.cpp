#include "NavWorld.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"

namespace nav_testing {

using engine::NavArea;
using engine::NavBox;

namespace {
constexpr float kWallHeight = 2.5f;
constexpr float kWallThickness = 0.2f;

NavBox Wall(float x0, float z0, float x1, float z1) {
    const float t = kWallThickness;
    const float width = x1 == x0 ? t : std::abs(x1 - x0);
    const float depth = z1 == z0 ? t : std::abs(z1 - z0);
    return Solid({(x0 + x1) * 0.5f, kWallHeight * 0.5f, (z0 + z1) * 0.5f}, {width, kWallHeight, depth});
}
}  // namespace

NavBox Floor(const glm::vec3& center, const glm::vec3& size) {
    NavBox box;
    box.center = center;
    box.size = size;
    box.area = NavArea::Walkable;
    return box;
}

NavBox Solid(const glm::vec3& center, const glm::vec3& size) {
    NavBox box = Floor(center, size);
    box.area = NavArea::NotWalkable;
    return box;
}

std::vector<NavBox> StoreBoxes() {
    return {
        Floor({0.f, -0.1f, 0.f}, {20.f, 0.2f, 20.f}),
        Wall(-10.f, -9.9f, 10.f, -9.9f),  // back
        Wall(-9.9f, -10.f, -9.9f, 6.f),   // left
        Wall(9.9f, -10.f, 9.9f, 6.f),     // right
        Wall(-10.f, 6.f, -1.f, 6.f),      // front, left of the door
        Wall(1.f, 6.f, 10.f, 6.f),        // front, right of the door
        Wall(-10.f, -4.f, 5.f, -4.f),     // partition
        Wall(-6.f, -9.8f, -6.f, -7.f),    // stockroom side
        Wall(-9.8f, -7.f, -6.f, -7.f),    // stockroom front
        Solid({-5.f, 0.9f, 1.f}, {4.f, 1.8f, 0.8f}),
        Solid({2.f, 0.9f, 1.f}, {4.f, 1.8f, 0.8f}),
        Solid({-5.f, 0.9f, 3.5f}, {4.f, 1.8f, 0.8f}),
        Solid({2.f, 0.9f, 3.5f}, {4.f, 1.8f, 0.8f}),
    };
}

std::vector<NavBox> CorridorBoxes() {
    return {
        Floor({0.f, -0.1f, 0.f}, {16.f, 0.2f, 8.f}),
        Solid({0.f, 1.25f, 2.3f}, {6.f, 2.5f, 3.4f}),
        Solid({0.f, 1.25f, -2.3f}, {6.f, 2.5f, 3.4f}),
    };
}

void NavWorld::BuildFrom(std::vector<NavBox> boxes) {
    Nav().SetBoxes(std::move(boxes));
    ASSERT_TRUE(Nav().Build());
}

engine::NavMeshAgent* NavWorld::SpawnAgent(const std::string& name, const glm::vec3& position) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->GetTransform().SetPosition(position);
    return object->AddComponent<engine::NavMeshAgent>();
}

void NavWorld::PhysicsStep() {
    Step(1, engine::Time::FixedDeltaTime());
}

bool NavWorld::SimulateUntil(const std::function<bool()>& predicate, double seconds) {
    return RunUntil(predicate, static_cast<int>(std::ceil(seconds / kFrame)));
}

}  // namespace nav_testing
