#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/nav/NavBox.h"
#include "engine/nav/NavMesh.h"
#include "support/TestWorld.h"

namespace engine {
class NavMeshAgent;
}

namespace nav_testing {

// A scripted store floor, 20 x 20 m with its top at y = 0:
//   - outer walls, the front one at z = 6 with a 2 m door gap at x in [-1, 1]; the strip
//     z in (6, 10] is the street in front of it;
//   - a partition at z = -4 from the left wall to x = 5, passable on its right;
//   - four shelves in two rows at z = 1 and z = 3.5 (x from -7 to -3 and 0 to 4);
//   - a closed stockroom in the back-left corner, x in [-9.8, -6], z in [-9.8, -7].
std::vector<engine::NavBox> StoreBoxes();
// A 16 x 8 m floor split by a 6 m block with a 1.2 m corridor through its middle (along x).
std::vector<engine::NavBox> CorridorBoxes();

engine::NavBox Floor(const glm::vec3& center, const glm::vec3& size);
engine::NavBox Solid(const glm::vec3& center, const glm::vec3& size);

// The test engine with navigation helpers.
class NavWorld : public testing_support::TestWorld {
protected:
    engine::NavMesh& Nav() { return GetEngine().Navigation(); }
    void BuildFrom(std::vector<engine::NavBox> boxes);
    engine::NavMeshAgent* SpawnAgent(const std::string& name, const glm::vec3& position);
    // One frame that holds exactly one physics step.
    void PhysicsStep();
    // Steps whole frames until the predicate holds; false after `seconds` of simulated time.
    bool SimulateUntil(const std::function<bool()>& predicate, double seconds);
};

}  // namespace nav_testing
