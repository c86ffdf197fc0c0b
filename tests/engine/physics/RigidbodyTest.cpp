#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

namespace {

using engine::ForceMode;
using engine::Rigidbody;
using physics_test::PhysicsTest;

class RigidbodyTest : public PhysicsTest {
protected:
    Rigidbody* MakeBody(const glm::vec3& position, float mass = 1.f) {
        auto* object = engine::GameObject::Create("Body");
        object->GetTransform().SetPosition(position);
        auto* body = object->AddComponent<Rigidbody>();
        body->SetMass(mass);
        object->AddComponent<engine::BoxCollider>();
        return body;
    }
};

TEST_F(RigidbodyTest, ForceModesChangeVelocityAsDefined) {
    struct Case {
        ForceMode mode;
        float expectedSpeed;  // after one 0.02 s step, mass 2, value 10
    };
    const Case cases[] = {
        {ForceMode::Force, 10.f / 2.f * 0.02f},
        {ForceMode::Acceleration, 10.f * 0.02f},
        {ForceMode::Impulse, 10.f / 2.f},
        {ForceMode::VelocityChange, 10.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        Rigidbody* body = MakeBody(glm::vec3(0.f, 5.f, 0.f), 2.f);
        body->SetUseGravity(false);
        body->AddForce(glm::vec3(10.f, 0.f, 0.f), c.mode);
        StepPhysics();
        EXPECT_NEAR(body->Velocity().x, c.expectedSpeed, 1e-4f);
        StepPhysics();  // a force lasts one step, an impulse is spent
        EXPECT_NEAR(body->Velocity().x, c.expectedSpeed, 1e-4f);
        engine::Object::DestroyImmediate(&body->GetGameObject());
    }
}

TEST_F(RigidbodyTest, GravityIsSettableAndPerBody) {
    EXPECT_EQ(engine::Physics::Gravity(), glm::vec3(0.f, -9.81f, 0.f));
    Rigidbody* falling = MakeBody(glm::vec3(0.f, 50.f, 0.f));
    Rigidbody* floating = MakeBody(glm::vec3(5.f, 50.f, 0.f));
    floating->SetUseGravity(false);
    StepPhysics(50);
    EXPECT_NEAR(falling->Velocity().y, -9.81f, 0.01f);
    EXPECT_EQ(floating->GetTransform().Position().y, 50.f);

    engine::Physics::SetGravity(glm::vec3(0.f, -20.f, 0.f));
    falling->SetVelocity(glm::vec3(0.f));
    floating->SetUseGravity(true);
    StepPhysics(50);
    EXPECT_NEAR(falling->Velocity().y, -20.f, 0.02f);
    EXPECT_NEAR(floating->Velocity().y, -20.f, 0.02f);
}

TEST_F(RigidbodyTest, KinematicToggleHoldsThenDropsThenCarries) {
    MakeFloor();
    Rigidbody* carton = MakeBody(glm::vec3(0.f, 3.f, 0.f));
    carton->SetIsKinematic(true);
    StepPhysics(30);
    EXPECT_EQ(carton->GetTransform().Position().y, 3.f);  // held: gravity does nothing

    carton->SetIsKinematic(false);
    EXPECT_EQ(carton->Velocity(), glm::vec3(0.f));
    StepPhysics(150);
    EXPECT_NEAR(carton->GetTransform().Position().y, 0.5f, 0.02f);

    // Picked up again: it goes where it is put, and stays there.
    carton->SetIsKinematic(true);
    carton->MovePosition(glm::vec3(2.f, 1.5f, 0.f));
    StepPhysics();
    EXPECT_EQ(carton->GetTransform().Position(), glm::vec3(2.f, 1.5f, 0.f));
    EXPECT_EQ(carton->Position(), glm::vec3(2.f, 1.5f, 0.f));
    carton->GetTransform().SetPosition(glm::vec3(2.f, 2.f, 0.f));  // carried by a parent, say
    StepPhysics(20);
    EXPECT_EQ(carton->GetTransform().Position(), glm::vec3(2.f, 2.f, 0.f));

    // Thrown: dynamic again, with an impulse.
    carton->SetIsKinematic(false);
    carton->AddForce(glm::vec3(0.f, 0.f, 3.f), ForceMode::Impulse);
    StepPhysics();
    EXPECT_NEAR(carton->Velocity().z, 3.f, 0.05f);
    EXPECT_GT(carton->GetTransform().Position().z, 0.f);
}

TEST_F(RigidbodyTest, KinematicBodyPushesDynamicBodies) {
    MakeFloor();
    Rigidbody* box = MakeBody(glm::vec3(0.f, 0.5f, 0.f));
    Rigidbody* pusher = MakeBody(glm::vec3(-2.f, 0.5f, 0.f));
    pusher->SetIsKinematic(true);
    for (int i = 1; i <= 50; ++i) {
        pusher->MovePosition(glm::vec3(-2.f + 0.04f * static_cast<float>(i), 0.5f, 0.f));
        StepPhysics();
    }
    EXPECT_EQ(pusher->GetTransform().Position().x, -2.f + 0.04f * 50.f);
    EXPECT_GT(box->GetTransform().Position().x, 0.9f);  // shoved ahead of it
}

TEST_F(RigidbodyTest, ConstraintsFreezeAxes) {
    Rigidbody* body = MakeBody(glm::vec3(0.f, 5.f, 0.f));
    body->SetConstraints(engine::RigidbodyConstraints::FreezeRotation |
                         engine::RigidbodyConstraints::FreezePositionY);
    body->AddTorque(glm::vec3(0.f, 5.f, 0.f), ForceMode::VelocityChange);
    body->AddForce(glm::vec3(1.f, 0.f, 0.f), ForceMode::VelocityChange);
    StepPhysics(10);
    EXPECT_EQ(body->AngularVelocity(), glm::vec3(0.f));
    EXPECT_EQ(body->GetTransform().Position().y, 5.f);
    EXPECT_NEAR(body->GetTransform().Position().x, 0.2f, 1e-3f);
}

TEST_F(RigidbodyTest, SleepsAndWakes) {
    auto* floor = MakeFloor();
    Rigidbody* body = MakeBody(glm::vec3(0.f, 0.5f, 0.f));
    EXPECT_FALSE(body->IsSleeping());
    body->Sleep();
    EXPECT_TRUE(body->IsSleeping());
    body->WakeUp();
    EXPECT_FALSE(body->IsSleeping());
    ASSERT_TRUE(RunUntil([&] { return body->IsSleeping(); }, 300, physics_test::kFixedStep));

    // What it rests on going away wakes it, and it falls.
    engine::Object::DestroyImmediate(&floor->GetGameObject());
    EXPECT_FALSE(body->IsSleeping());
    StepPhysics(10);
    EXPECT_LT(body->GetTransform().Position().y, 0.3f);
}

TEST_F(RigidbodyTest, DisablingABodyLeavesItsCollidersStatic) {
    Rigidbody* body = MakeBody(glm::vec3(0.f, 5.f, 0.f));
    auto* box = body->GetComponent<engine::BoxCollider>();
    EXPECT_EQ(box->AttachedRigidbody(), body);
    body->SetEnabled(false);
    EXPECT_EQ(box->AttachedRigidbody(), nullptr);
    StepPhysics(20);
    EXPECT_EQ(body->GetTransform().Position().y, 5.f);
    const auto hit = engine::Physics::Raycast(glm::vec3(0.f), glm::vec3(0.f, 1.f, 0.f), 10.f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, box);

    body->SetEnabled(true);
    EXPECT_EQ(box->AttachedRigidbody(), body);
    StepPhysics(20);
    EXPECT_LT(body->GetTransform().Position().y, 4.5f);
}

TEST_F(RigidbodyTest, ReparentedCollidersJoinAndLeaveBodies) {
    Rigidbody* carton = MakeBody(glm::vec3(0.f, 5.f, 0.f));
    carton->SetUseGravity(false);
    auto* goods = MakeBox("Goods", glm::vec3(0.f, 5.f, 2.f), glm::vec3(0.3f));
    goods->GetTransform().SetParent(&carton->GetTransform());
    StepPhysics();
    EXPECT_EQ(goods->AttachedRigidbody(), carton);
    // It travels with the body now.
    carton->SetVelocity(glm::vec3(1.f, 0.f, 0.f));
    StepPhysics(50);
    const auto hit = engine::Physics::Raycast(glm::vec3(1.f, 5.f, 0.f), glm::vec3(0.f, 0.f, 1.f), 5.f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, goods);
    EXPECT_EQ(hit->GetRigidbody(), carton);
    EXPECT_NEAR(hit->distance, 1.85f, 0.01f);

    goods->GetTransform().SetParent(nullptr);
    carton->SetVelocity(glm::vec3(0.f));
    StepPhysics();
    EXPECT_EQ(goods->AttachedRigidbody(), nullptr);
    carton->SetVelocity(glm::vec3(-1.f, 0.f, 0.f));
    StepPhysics(50);
    EXPECT_NEAR(goods->GetTransform().Position().x, 1.f, 1e-3f);  // left behind
    EXPECT_TRUE(engine::Physics::Raycast(glm::vec3(1.f, 5.f, 0.f), glm::vec3(0.f, 0.f, 1.f), 5.f));
}

TEST_F(RigidbodyTest, MovingADynamicBodysTransformTeleportsIt) {
    Rigidbody* body = MakeBody(glm::vec3(0.f, 5.f, 0.f));
    body->SetUseGravity(false);
    body->SetVelocity(glm::vec3(1.f, 0.f, 0.f));
    StepPhysics();
    body->GetTransform().SetPosition(glm::vec3(10.f, 5.f, 0.f));
    StepPhysics();
    EXPECT_NEAR(body->GetTransform().Position().x, 10.02f, 1e-4f);
    EXPECT_NEAR(body->Velocity().x, 1.f, 1e-4f);
}

}  // namespace
