#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

namespace {

using physics_test::ContactRecorder;
using physics_test::PhysicsTest;

class ContactTest : public PhysicsTest {
protected:
    // A unit box falling from `height` onto the floor.
    engine::GameObject* MakeFallingBox(float height, const std::string& name = "Carton") {
        auto* box = engine::GameObject::Create(name);
        box->GetTransform().SetPosition(glm::vec3(0.f, height, 0.f));
        box->AddComponent<engine::Rigidbody>();
        box->AddComponent<engine::BoxCollider>();
        return box;
    }
};

TEST_F(ContactTest, FallingBoxLandsOnTheFloorOnce) {
    constexpr int kGroundLayer = 6;
    auto* floor = MakeFloor(kGroundLayer);
    auto* floorLog = floor->GetGameObject().AddComponent<ContactRecorder>();
    auto* box = MakeFallingBox(3.f);
    auto* log = box->AddComponent<ContactRecorder>();
    auto* body = box->GetComponent<engine::Rigidbody>();

    ASSERT_TRUE(RunUntil([&] { return log->Count("collision") > 0; }, 200, physics_test::kFixedStep));
    // About sqrt(2 * 2.5 / 9.81) = 0.71 s of fall.
    EXPECT_NEAR(static_cast<double>(GetEngine().Physics().StepCount()) * physics_test::kFixedStep, 0.71,
                0.05);
    StepPhysics(250);

    ASSERT_EQ(log->Count("collision"), 1);
    const auto& landing = log->events.front();
    EXPECT_EQ(landing.other, "Floor");
    EXPECT_EQ(landing.otherLayer, kGroundLayer);
    EXPECT_FALSE(landing.otherHasBody);
    EXPECT_GT(landing.contacts, 0u);
    EXPECT_NEAR(landing.normal.y, 1.f, 1e-3f);             // the floor's face, toward the box
    EXPECT_LT(landing.relativeVelocity.y, -6.f);           // falling at about 7 m/s
    EXPECT_GT(landing.impulse.y, 0.f);                     // pushed up
    ASSERT_EQ(floorLog->Count("collision", "Carton"), 1);  // the other side hears it too
    EXPECT_TRUE(floorLog->events.front().otherHasBody);
    EXPECT_NEAR(floorLog->events.front().normal.y, -1.f, 1e-3f);
    EXPECT_GT(floorLog->events.front().relativeVelocity.y, 6.f);

    EXPECT_NEAR(box->GetTransform().Position().y, 0.5f, 0.02f);
    EXPECT_NEAR(body->Position().y, box->GetTransform().Position().y, 1e-5f);
    EXPECT_TRUE(body->IsSleeping());
}

TEST_F(ContactTest, EachBounceIsANewCollision) {
    MakeFloor();
    auto* box = MakeFallingBox(0.5f);
    auto* log = box->AddComponent<ContactRecorder>();
    StepPhysics(5);
    ASSERT_EQ(log->Count("collision"), 1);
    // Thrown up again: a second landing is a second enter.
    box->GetComponent<engine::Rigidbody>()->AddForce(glm::vec3(0.f, 4.f, 0.f),
                                                     engine::ForceMode::VelocityChange);
    StepPhysics(80);
    EXPECT_EQ(log->Count("collision"), 2);
}

TEST_F(ContactTest, MessagesReachTheBodyObjectOfAChildCollider) {
    MakeFloor();
    auto* cart = engine::GameObject::Create("Cart");
    cart->GetTransform().SetPosition(glm::vec3(0.f, 2.f, 0.f));
    cart->AddComponent<engine::Rigidbody>();
    auto* cartLog = cart->AddComponent<ContactRecorder>();
    auto* base = engine::GameObject::Create("Base", &cart->GetTransform());
    base->GetTransform().SetLocalPosition(glm::vec3(0.f, -0.5f, 0.f));
    base->AddComponent<engine::BoxCollider>()->SetSize(glm::vec3(1.f, 0.5f, 1.f));
    auto* baseLog = base->AddComponent<ContactRecorder>();

    StepPhysics(150);
    EXPECT_EQ(cartLog->Count("collision", "Floor"), 1);
    EXPECT_EQ(baseLog->Count("collision", "Floor"), 1);
    // The base, half a metre below the body's origin, rests on the floor.
    EXPECT_NEAR(cart->GetTransform().Position().y, 0.75f, 0.02f);
}

// What moves into what: each pairing must report one enter and one exit, on both sides, at the
// moment the shapes touch and part (not when their bounding boxes do).
struct PassCase {
    const char* name;
    bool moverHasKinematicBody;
    bool moverIsTrigger;
    bool targetIsTrigger;
    bool moverIsSphere = false;  // a ball of the box's width instead of the unit box
};

void PrintTo(const PassCase& c, std::ostream* out) {
    *out << c.name;
}

class TriggerPassTest : public ContactTest, public testing::WithParamInterface<PassCase> {};

TEST_P(TriggerPassTest, EntersAndExitsOnceAtTheShapes) {
    const PassCase& c = GetParam();
    auto* target = MakeBox("Target", glm::vec3(0.f), glm::vec3(1.f), 0, c.targetIsTrigger);
    auto* targetLog = target->GetGameObject().AddComponent<ContactRecorder>();
    MakeFloor();  // static solid under everything: triggers must not report it as they pass

    auto* mover = engine::GameObject::Create("Mover");
    mover->GetTransform().SetPosition(glm::vec3(-3.f, 0.6f, 0.f));
    if (c.moverHasKinematicBody) {
        mover->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    }
    if (c.moverIsSphere) {
        auto* ball = mover->AddComponent<engine::SphereCollider>();
        ball->SetRadius(0.5f);
        ball->SetIsTrigger(c.moverIsTrigger);
    } else {
        mover->AddComponent<engine::BoxCollider>()->SetIsTrigger(c.moverIsTrigger);
    }
    auto* moverLog = mover->AddComponent<ContactRecorder>();

    // 2.5 cm a step: bounding boxes (padded by 2 cm) meet a step before the shapes do.
    float enterX = 0.f;
    float exitX = 0.f;
    for (int i = 1; i <= 240; ++i) {
        const glm::vec3 position(-3.f + 0.025f * static_cast<float>(i), 0.6f, 0.f);
        if (auto* body = mover->GetComponent<engine::Rigidbody>()) {
            body->MovePosition(position);
        } else {
            mover->GetTransform().SetPosition(position);
        }
        const std::size_t before = moverLog->events.size();
        StepPhysics();
        for (std::size_t e = before; e < moverLog->events.size(); ++e) {
            if (moverLog->events[e].other != "Target") {
                continue;
            }
            (moverLog->events[e].kind == "enter" ? enterX : exitX) = mover->GetTransform().Position().x;
        }
    }
    EXPECT_EQ(moverLog->Count("enter", "Target"), 1);
    EXPECT_EQ(moverLog->Count("exit", "Target"), 1);
    EXPECT_EQ(targetLog->Count("enter", "Mover"), 1);
    EXPECT_EQ(targetLog->Count("exit", "Mover"), 1);
    EXPECT_EQ(moverLog->Count("enter", "Floor"), 0);
    // The shapes touch from x = -1 to x = 1.
    EXPECT_GT(enterX, -1.01f);
    EXPECT_LT(enterX, -0.97f);
    EXPECT_GT(exitX, 0.99f);
    EXPECT_LT(exitX, 1.03f);
}

INSTANTIATE_TEST_SUITE_P(
    Pairings, TriggerPassTest,
    testing::Values(PassCase{"KinematicTriggerThroughStaticTrigger", true, true, true},
                    PassCase{"KinematicTriggerThroughStaticWall", true, true, false},
                    PassCase{"KinematicBodyThroughStaticTrigger", true, false, true},
                    PassCase{"MovedStaticTriggerThroughStaticTrigger", false, true, true},
                    PassCase{"MovedStaticTriggerThroughStaticWall", false, true, false},
                    PassCase{"KinematicBallTriggerThroughStaticTrigger", true, true, true, true},
                    PassCase{"MovedBallTriggerThroughStaticTrigger", false, true, true, true},
                    PassCase{"MovedBallTriggerThroughStaticWall", false, true, false, true}),
    [](const testing::TestParamInfo<PassCase>& info) { return std::string(info.param.name); });

TEST_F(ContactTest, LeavingATriggerByDisablingTellsTheTriggerAtOnce) {
    auto* zone = MakeBox("Zone", glm::vec3(0.f), glm::vec3(4.f), 0, true);
    auto* zoneLog = zone->GetGameObject().AddComponent<ContactRecorder>();
    auto* visitor = MakeBox("Visitor", glm::vec3(0.f), glm::vec3(1.f));
    auto* visitorLog = visitor->GetGameObject().AddComponent<ContactRecorder>();
    StepPhysics();
    ASSERT_EQ(zoneLog->Count("enter", "Visitor"), 1);
    ASSERT_EQ(visitorLog->Count("enter", "Zone"), 1);

    visitor->SetEnabled(false);
    EXPECT_EQ(zoneLog->Count("exit", "Visitor"), 1);  // before any step
    EXPECT_EQ(visitorLog->Count("exit"), 0);          // the one leaving is not told
    StepPhysics(3);
    EXPECT_EQ(zoneLog->Count("exit", "Visitor"), 1);

    visitor->SetEnabled(true);
    StepPhysics();
    EXPECT_EQ(zoneLog->Count("enter", "Visitor"), 2);

    visitor->GetGameObject().SetActive(false);
    EXPECT_EQ(zoneLog->Count("exit", "Visitor"), 2);
    visitor->GetGameObject().SetActive(true);
    StepPhysics();
    EXPECT_EQ(zoneLog->Count("enter", "Visitor"), 3);

    // The trigger itself going away tells the ones inside.
    zone->SetEnabled(false);
    EXPECT_EQ(visitorLog->Count("exit", "Zone"), 1);
    EXPECT_EQ(GetEngine().Physics().ContactPairCount(), 0u);
}

TEST_F(ContactTest, TurningATriggerSolidEndsTheTriggerContact) {
    auto* zone = MakeBox("Zone", glm::vec3(0.f), glm::vec3(4.f), 0, true);
    auto* zoneLog = zone->GetGameObject().AddComponent<ContactRecorder>();
    MakeBox("Visitor", glm::vec3(0.f), glm::vec3(1.f));
    StepPhysics();
    ASSERT_EQ(zoneLog->Count("enter"), 1);
    // Two static solids do not touch each other at all.
    zone->SetIsTrigger(false);
    StepPhysics();
    EXPECT_EQ(zoneLog->Count("exit"), 1);
    EXPECT_EQ(zoneLog->Count("collision"), 0);
    zone->SetIsTrigger(true);
    StepPhysics();
    EXPECT_EQ(zoneLog->Count("enter"), 2);
}

TEST_F(ContactTest, IgnoredLayerPairsDoNotTouch) {
    constexpr int kGround = 6;
    constexpr int kGhost = 9;
    engine::Physics::IgnoreLayerCollision(kGround, kGhost);
    EXPECT_TRUE(engine::Physics::GetIgnoreLayerCollision(kGhost, kGround));
    MakeFloor(kGround);
    auto* ghost = MakeFallingBox(1.f, "Ghost");
    ghost->SetLayer(kGhost);
    auto* log = ghost->AddComponent<ContactRecorder>();
    StepPhysics(50);
    EXPECT_EQ(log->Count("collision"), 0);
    EXPECT_LT(ghost->GetTransform().Position().y, -1.f);

    // Back on a colliding layer, it lands on the next box it meets.
    engine::Physics::IgnoreLayerCollision(kGround, kGhost, false);
    ghost->GetTransform().SetPosition(glm::vec3(0.f, 1.f, 0.f));
    ghost->GetComponent<engine::Rigidbody>()->SetVelocity(glm::vec3(0.f));
    StepPhysics(60);
    EXPECT_EQ(log->Count("collision", "Floor"), 1);
    EXPECT_NEAR(ghost->GetTransform().Position().y, 0.5f, 0.02f);
}

// Destroys its own object from inside the message, the moment it enters.
class SelfDestroyer : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider&) override { engine::Object::DestroyImmediate(&GetGameObject()); }
};

TEST_F(ContactTest, DestroyingFromInsideAContactMessageIsSafe) {
    auto* zone = MakeBox("Zone", glm::vec3(0.f), glm::vec3(4.f), 0, true);
    auto* zoneLog = zone->GetGameObject().AddComponent<ContactRecorder>();

    // Its own callback destroys it: its later components and the zone's enter are skipped, and
    // the zone hears the exit only if it heard the enter.
    auto* doomed = MakeBox("Doomed", glm::vec3(0.f), glm::vec3(1.f));
    doomed->GetGameObject().AddComponent<SelfDestroyer>();
    auto* after = doomed->GetGameObject().AddComponent<ContactRecorder>();
    const engine::Ref<ContactRecorder> afterRef(after);
    // The zone destroys a second visitor itself, from its own enter message.
    auto* victim = MakeBox("Victim", glm::vec3(1.f, 0.f, 0.f), glm::vec3(1.f));
    zoneLog->onTriggerEnter = [](engine::Collider& other) {
        if (other.GetGameObject().Name() == "Victim") {
            engine::Object::DestroyImmediate(&other.GetGameObject());
        }
    };
    const engine::Ref<engine::Collider> victimRef(victim);
    // A third one asks for a deferred destroy of itself.
    auto* deferred = MakeBox("Deferred", glm::vec3(-1.f, 0.f, 0.f), glm::vec3(1.f));
    auto* deferredLog = deferred->GetGameObject().AddComponent<ContactRecorder>();
    deferredLog->onTriggerEnter = [deferredLog](engine::Collider&) {
        engine::Object::Destroy(&deferredLog->GetGameObject());
    };

    StepPhysics();
    EXPECT_FALSE(afterRef);
    EXPECT_FALSE(victimRef);
    EXPECT_EQ(zoneLog->Count("enter", "Victim"), 1);
    EXPECT_EQ(zoneLog->Count("exit", "Victim"), 1);
    EXPECT_EQ(zoneLog->Count("enter", "Doomed") - zoneLog->Count("exit", "Doomed"), 0);
    EXPECT_EQ(zoneLog->Count("enter", "Deferred"), 1);
    EXPECT_EQ(zoneLog->Count("exit", "Deferred"), 1);  // at the end of the frame
    EXPECT_EQ(GetEngine().Physics().ContactPairCount(), 0u);
    StepPhysics(2);
    EXPECT_EQ(GetEngine().Physics().ColliderCount(), 1u);
}

TEST_F(ContactTest, SceneUnloadWithContactsLeavesACleanWorld) {
    GetEngine().Scenes().RegisterScene("Store", [](engine::Scene&) {
        MakeFloor();
        auto* zone = MakeBox("Zone", glm::vec3(0.f, 1.f, 0.f), glm::vec3(4.f), 0, true);
        zone->GetGameObject().AddComponent<ContactRecorder>();
        for (int i = 0; i < 5; ++i) {
            auto* box = engine::GameObject::Create("Carton");
            box->GetTransform().SetPosition(glm::vec3(static_cast<float>(i) - 2.f, 1.f, 0.f));
            box->AddComponent<engine::Rigidbody>();
            box->AddComponent<engine::BoxCollider>();
            box->AddComponent<ContactRecorder>();
        }
    });
    GetEngine().Scenes().RegisterScene("Empty", [](engine::Scene&) {});
    ASSERT_TRUE(GetEngine().Scenes().LoadScene("Store"));
    StepPhysics(30);
    ASSERT_GT(GetEngine().Physics().ContactPairCount(), 5u);

    ASSERT_TRUE(GetEngine().Scenes().LoadScene("Empty"));
    EXPECT_EQ(GetEngine().Physics().ColliderCount(), 0u);
    EXPECT_EQ(GetEngine().Physics().BodyCount(), 0u);
    EXPECT_EQ(GetEngine().Physics().ContactPairCount(), 0u);
    StepPhysics(3);
    ASSERT_TRUE(GetEngine().Scenes().LoadScene("Store"));
    StepPhysics(30);
    EXPECT_GT(GetEngine().Physics().ContactPairCount(), 5u);
}

}  // namespace
