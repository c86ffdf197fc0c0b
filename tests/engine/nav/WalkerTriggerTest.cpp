#include <vector>

#include "NavWorld.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"

namespace {

// Counts the walkers that come in and go out of its volume.
class Doorway : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override { entered.push_back(other.GetGameObject().Name()); }
    void OnTriggerExit(engine::Collider& other) override { exited.push_back(other.GetGameObject().Name()); }
    std::vector<std::string> entered;
    std::vector<std::string> exited;
};

using WalkerTriggerTest = nav_testing::NavWorld;

}  // namespace

TEST_F(WalkerTriggerTest, AgentWalkingThroughTheDoorTriggerEntersAndLeavesOnce) {
    BuildFrom(nav_testing::StoreBoxes());
    // The entrance volume: the door gap of the front wall, from inside to the street.
    auto* door = engine::GameObject::Create("Entrance");
    door->GetTransform().SetPosition({0.f, 1.f, 6.f});
    auto* volume = door->AddComponent<engine::BoxCollider>();
    volume->SetSize({2.f, 2.f, 1.f});
    volume->SetIsTrigger(true);
    auto* doorway = door->AddComponent<Doorway>();

    engine::NavMeshAgent* walker = SpawnAgent("Walker", {0.f, 0.f, 0.f});
    auto* body = walker->GetGameObject().AddComponent<engine::CapsuleCollider>();
    body->SetCenter({0.f, 0.9f, 0.f});
    walker->GetGameObject().AddComponent<engine::Rigidbody>()->SetIsKinematic(true);

    ASSERT_TRUE(walker->SetDestination({0.f, 0.f, 8.5f}));
    ASSERT_TRUE(SimulateUntil(
        [&] { return !walker->PathPending() && walker->RemainingDistance() <= walker->StoppingDistance(); },
        20.0));
    Step(5);
    EXPECT_EQ(doorway->entered, (std::vector<std::string>{"Walker"}));
    EXPECT_EQ(doorway->exited, (std::vector<std::string>{"Walker"}));
}
