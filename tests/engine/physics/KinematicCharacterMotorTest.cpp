#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/math/MathUtil.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ICharacterController.h"
#include "engine/physics/KinematicCharacterMotor.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

namespace {

using engine::Collider;
using engine::HitStabilityReport;
using engine::KinematicCharacterMotor;
using physics_test::PhysicsTest;

constexpr float kOffset = KinematicCharacterMotor::kCollisionOffset;
constexpr float kRadius = 0.3f;

// Walks along `input` at `speed` on stable ground; in the air keeps the input's horizontal
// velocity and falls at 30 m/s^2. A jump leaves stable ground at 10 m/s.
class TestController final : public engine::Component, public engine::ICharacterController {
public:
    static constexpr float kGravity = 30.f;
    static constexpr float kJumpSpeed = 10.f;

    void Awake() override {
        motor = GetComponent<KinematicCharacterMotor>();
        motor->SetCharacterController(this);
    }

    void UpdateRotation(glm::quat&, float) override { Record("UpdateRotation"); }
    void UpdateVelocity(glm::vec3& velocity, float deltaTime) override {
        Record("UpdateVelocity");
        const engine::CharacterGroundingReport& ground = motor->GroundingStatus();
        const glm::vec3 up = motor->CharacterUp();
        if (ground.IsStableOnGround) {
            velocity =
                motor->GetDirectionTangentToSurface(input, ground.GroundNormal) * glm::length(input) * speed;
            if (jump) {
                jump = false;
                motor->ForceUnground(0.1f);
                velocity += up * kJumpSpeed - up * glm::dot(velocity, up);
            }
        } else {
            velocity = input * speed + up * glm::dot(velocity, up) - up * kGravity * deltaTime;
        }
    }
    void BeforeCharacterUpdate(float) override { Record("BeforeCharacterUpdate"); }
    void PostGroundingUpdate(float) override {
        Record("PostGroundingUpdate");
        landed = motor->GroundingStatus().IsStableOnGround && !motor->LastGroundingStatus().IsStableOnGround;
    }
    void AfterCharacterUpdate(float) override { Record("AfterCharacterUpdate"); }
    bool IsColliderValidForCollisions(Collider& collider) override {
        Record("IsColliderValidForCollisions");
        return !passThrough.contains(collider.GetGameObject().Name());
    }
    void OnGroundHit(Collider&, const glm::vec3&, const glm::vec3&, const HitStabilityReport&) override {
        Record("OnGroundHit");
    }
    void OnMovementHit(Collider& collider, const glm::vec3&, const glm::vec3&,
                       HitStabilityReport& report) override {
        Record("OnMovementHit");
        movementHits.push_back({collider.GetGameObject().Name(), report});
    }
    void ProcessHitStabilityReport(Collider& collider, const glm::vec3&, const glm::vec3&, const glm::vec3&,
                                   const glm::quat&, HitStabilityReport& report) override {
        Record("ProcessHitStabilityReport");
        if (unstable.contains(collider.GetGameObject().Name())) {
            report.IsStable = false;
        }
    }
    void OnDiscreteCollisionDetected(Collider& collider) override {
        Record("OnDiscreteCollisionDetected");
        overlaps.push_back(collider.GetGameObject().Name());
    }

    struct MovementHit {
        std::string collider;
        HitStabilityReport report;
    };

    KinematicCharacterMotor* motor = nullptr;
    glm::vec3 input{0.f};
    float speed = 5.f;
    bool jump = false;
    bool landed = false;
    bool recording = false;
    std::vector<std::string> calls;
    std::vector<MovementHit> movementHits;
    std::vector<std::string> overlaps;
    std::set<std::string> passThrough;  // objects it walks through
    std::set<std::string> unstable;     // objects it may not stand on

private:
    void Record(const char* slot) {
        if (recording) {
            calls.emplace_back(slot);
        }
    }
};

// A small store: a floor with its top at y = 0, a wall whose face is x = 3, a 1 m high shelf
// box whose face is x = -3.5, and a 0.25 m step from z = 3 on.
class KinematicCharacterMotorTest : public PhysicsTest {
protected:
    KinematicCharacterMotorTest() {
        MakeFloor();
        MakeBox("Wall", glm::vec3(3.25f, 1.5f, 0.f), glm::vec3(0.5f, 3.f, 12.f));
        MakeBox("Shelf", glm::vec3(-4.f, 0.5f, 0.f), glm::vec3(1.f, 1.f, 2.f));
        MakeBox("Step", glm::vec3(0.f, 0.125f, 4.5f), glm::vec3(4.f, 0.25f, 3.f));
    }

    // A player-sized capsule with its feet at `position`, settled onto what is below.
    TestController* MakeCharacter(const glm::vec3& position) {
        engine::GameObject* object = engine::GameObject::Create("Player");
        object->GetTransform().SetPosition(position);
        auto* motor = object->AddComponent<KinematicCharacterMotor>();
        motor->SetCapsuleDimensions(kRadius, 1.8f, glm::vec3(0.f, 0.9f, 0.f));
        auto* controller = object->AddComponent<TestController>();
        StepPhysics(5);
        return controller;
    }

    static glm::vec3 Feet(const TestController& controller) { return controller.motor->Position(); }
};

TEST_F(KinematicCharacterMotorTest, FallsOntoTheFloorLandsOnceAndRestsStably) {
    TestController* player = MakeCharacter(glm::vec3(0.f, 2.f, 0.f));
    const KinematicCharacterMotor& motor = *player->motor;
    EXPECT_FALSE(motor.GroundingStatus().FoundAnyGround);
    int landings = 0;
    for (int i = 0; i < 60; ++i) {
        StepPhysics();
        landings += player->landed ? 1 : 0;
        EXPECT_GE(Feet(*player).y, 0.f);
    }
    EXPECT_EQ(landings, 1);
    EXPECT_NEAR(Feet(*player).y, kOffset, 2e-3f);
    EXPECT_TRUE(motor.GroundingStatus().IsStableOnGround);
    EXPECT_TRUE(motor.GroundingStatus().FoundAnyGround);
    EXPECT_TRUE(motor.LastGroundingStatus().IsStableOnGround);
    EXPECT_NEAR(motor.GroundingStatus().GroundNormal.y, 1.f, 1e-3f);
    ASSERT_TRUE(motor.GroundingStatus().GroundCollider);
    EXPECT_EQ(motor.GroundingStatus().GroundCollider->GetGameObject().Name(), "Floor");
    EXPECT_NEAR(motor.BaseVelocity().y, 0.f, 1e-4f);
    // The motor wrote the Transform, and its kinematic body went along.
    EXPECT_EQ(player->GetTransform().Position(), Feet(*player));
    ASSERT_NE(motor.Capsule()->AttachedRigidbody(), nullptr);
    EXPECT_TRUE(motor.Capsule()->AttachedRigidbody()->IsKinematic());
}

TEST_F(KinematicCharacterMotorTest, WallsStopHeadOnAreSlidAlongAndCornersHold) {
    // A second wall meeting the first at a right angle, its face at z = -6.
    MakeBox("Corner", glm::vec3(2.f, 1.5f, -6.25f), glm::vec3(2.f, 3.f, 0.5f));
    struct Case {
        const char* name;
        glm::vec3 input;
        float z;  // where it ends along the wall after 2 s, from z = -2
    };
    const float inset = kRadius + kOffset;
    const Case cases[] = {
        {"head-on", glm::vec3(1.f, 0.f, 0.f), -2.f},
        // The wall takes the part of the velocity into it and leaves the part along it.
        {"at 45 degrees", glm::normalize(glm::vec3(1.f, 0.f, 1.f)), -2.f + 5.f * std::sqrt(0.5f) * 2.f},
        {"into the corner", glm::normalize(glm::vec3(1.f, 0.f, -1.f)), -6.f + inset},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestController* player = MakeCharacter(glm::vec3(1.f, 0.02f, -2.f));
        player->input = c.input;
        StepPhysics(100);
        const glm::vec3 feet = Feet(*player);
        EXPECT_NEAR(feet.x, 3.f - inset, 2e-3f);
        EXPECT_NEAR(feet.z, c.z, 0.02f);
        EXPECT_NEAR(feet.y, kOffset, 2e-3f);
        EXPECT_TRUE(player->motor->GroundingStatus().IsStableOnGround);
        EXPECT_NEAR(player->motor->BaseVelocity().x, 0.f, 1e-3f);
        ASSERT_FALSE(player->movementHits.empty());
        EXPECT_FALSE(player->movementHits.back().report.IsStable);
        EXPECT_FALSE(player->movementHits.back().report.ValidStepDetected);
        engine::Object::DestroyImmediate(&player->GetGameObject());
    }
}

TEST_F(KinematicCharacterMotorTest, ThinWallsHoldAtWalkingAndRunningSpeeds) {
    MakeBox("Thin", glm::vec3(0.f, 1.5f, -3.f), glm::vec3(4.f, 3.f, 0.05f));
    for (const float speed : {5.f, 10.f, 25.f}) {
        SCOPED_TRACE(speed);
        TestController* player = MakeCharacter(glm::vec3(0.f, 0.02f, 0.f));
        player->speed = speed;
        player->input = glm::vec3(0.f, 0.f, -1.f);
        StepPhysics(50);
        EXPECT_NEAR(Feet(*player).z, -3.f + 0.025f + kRadius + kOffset, 2e-3f);
        engine::Object::DestroyImmediate(&player->GetGameObject());
    }
}

TEST_F(KinematicCharacterMotorTest, JumpPeaksNearTheBallisticHeightAndLands) {
    TestController* player = MakeCharacter(glm::vec3(0.f, 0.02f, 0.f));
    const KinematicCharacterMotor& motor = *player->motor;
    ASSERT_TRUE(motor.GroundingStatus().IsStableOnGround);
    player->jump = true;
    StepPhysics();
    EXPECT_FALSE(motor.GroundingStatus().FoundAnyGround);
    EXPECT_TRUE(motor.MustUnground());
    float apex = 0.f;
    int airSteps = 1;
    while (!motor.GroundingStatus().IsStableOnGround && airSteps < 200) {
        apex = std::max(apex, Feet(*player).y);
        StepPhysics();
        ++airSteps;
    }
    // v^2 / 2g = 1.667 m; explicit steps of 0.02 s overshoot it by at most v * dt / 2.
    const float ballistic = 10.f * 10.f / (2.f * 30.f);
    EXPECT_GT(apex, ballistic - 0.02f);
    EXPECT_LT(apex, ballistic + 0.1f + 0.02f);
    // Up and down take 2 v / g = 0.67 s.
    EXPECT_NEAR(airSteps * 0.02f, 2.f * 10.f / 30.f, 0.06f);
    EXPECT_TRUE(player->landed);
    EXPECT_FALSE(motor.MustUnground());
    EXPECT_NEAR(Feet(*player).y, kOffset, 2e-3f);
    EXPECT_NEAR(motor.BaseVelocity().y, 0.f, 1e-4f);
}

TEST_F(KinematicCharacterMotorTest, ForcedUngroundingStopsGroundSnapping) {
    TestController* player = MakeCharacter(glm::vec3(0.f, 0.02f, 0.f));
    // A small hop without ForceUnground is pulled back to the floor at once.
    player->motor->SetBaseVelocity(glm::vec3(0.f));
    player->motor->SetPosition(glm::vec3(0.f, 0.2f, 0.f));
    StepPhysics();
    EXPECT_NEAR(Feet(*player).y, kOffset, 2e-3f);
    EXPECT_TRUE(player->motor->GroundingStatus().IsStableOnGround);
    // Forced off the ground, the same hop falls instead.
    player->motor->SetPosition(glm::vec3(0.f, 0.2f, 0.f));
    player->motor->ForceUnground(0.1f);
    StepPhysics();
    EXPECT_GT(Feet(*player).y, 0.15f);
    EXPECT_FALSE(player->motor->GroundingStatus().FoundAnyGround);
}

TEST_F(KinematicCharacterMotorTest, StepsUpTheSmallStepButNotTheShelf) {
    struct Case {
        const char* name;
        glm::vec3 start;
        glm::vec3 input;
        float speed;
        glm::vec3 expected;  // the feet after walking 3.5 m
    };
    const glm::vec3 north(0.f, 0.f, 1.f);
    const glm::vec3 west(-1.f, 0.f, 0.f);
    const glm::vec3 atShelf(-3.5f + kRadius + kOffset, kOffset, 0.f);
    const Case cases[] = {
        // Slowly, each move ends short of where the capsule could rest on the edge.
        {"step, slowly", glm::vec3(0.f, 0.02f, 1.f), north, 1.f, glm::vec3(0.f, 0.25f + kOffset, 4.5f)},
        {"step, walking", glm::vec3(0.f, 0.02f, 1.f), north, 5.f, glm::vec3(0.f, 0.25f + kOffset, 4.5f)},
        {"shelf, slowly", glm::vec3(-1.f, 0.02f, 0.f), west, 1.f, atShelf},
        {"shelf, walking", glm::vec3(-1.f, 0.02f, 0.f), west, 5.f, atShelf},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestController* player = MakeCharacter(c.start);
        player->input = c.input;
        player->speed = c.speed;
        float highest = 0.f;
        for (int i = 0; i < static_cast<int>(3.5f / (c.speed * 0.02f)); ++i) {
            StepPhysics();
            highest = std::max(highest, Feet(*player).y);
        }
        const glm::vec3 feet = Feet(*player);
        EXPECT_NEAR(feet.y, c.expected.y, 3e-3f);
        EXPECT_LT(highest, c.expected.y + 0.05f);  // no hop over the edge
        EXPECT_NEAR(glm::dot(feet, c.input), glm::dot(c.expected, c.input), 0.1f);
        EXPECT_TRUE(player->motor->GroundingStatus().IsStableOnGround);
        engine::Object::DestroyImmediate(&player->GetGameObject());
    }
}

TEST_F(KinematicCharacterMotorTest, SticksToGroundThatFallsAwayButDropsOffLedges) {
    // A 20 degree ramp from the step's far edge (z = 6, y = 0.25) down to the floor.
    const float slope = glm::radians(20.f);
    const glm::vec3 normal(0.f, std::cos(slope), std::sin(slope));
    const glm::vec3 downhill(0.f, -std::sin(slope), std::cos(slope));
    engine::BoxCollider* ramp = MakeBox("Ramp", glm::vec3(0.f, 0.25f, 6.f) - normal * 0.5f + downhill * 1.5f,
                                        glm::vec3(4.f, 1.f, 3.f));
    ramp->GetTransform().SetRotation(glm::quat(glm::vec3(0.f, 1.f, 0.f), normal));
    engine::Physics::SyncTransforms();

    struct Case {
        const char* name;
        glm::vec3 start;
        glm::vec3 input;
        int minAirSteps;
        int maxAirSteps;
    };
    const Case cases[] = {
        {"down the ramp", glm::vec3(0.f, 0.27f, 4.5f), glm::vec3(0.f, 0.f, 1.f), 0, 0},
        {"off the step", glm::vec3(0.f, 0.27f, 3.5f), glm::vec3(0.f, 0.f, -1.f), 0, 6},
        {"off the shelf", glm::vec3(-4.f, 1.02f, 0.f), glm::vec3(1.f, 0.f, 0.f), 5, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestController* player = MakeCharacter(c.start);
        ASSERT_TRUE(player->motor->GroundingStatus().IsStableOnGround);
        player->input = c.input;
        int airSteps = 0;
        float previousY = Feet(*player).y;
        for (int i = 0; i < 40; ++i) {
            StepPhysics();
            airSteps += player->motor->GroundingStatus().IsStableOnGround ? 0 : 1;
            EXPECT_LE(Feet(*player).y, previousY + 1e-4f);
            previousY = Feet(*player).y;
        }
        EXPECT_GE(airSteps, c.minAirSteps);
        EXPECT_LE(airSteps, c.maxAirSteps);
        EXPECT_NEAR(Feet(*player).y, kOffset, 3e-3f);
        EXPECT_TRUE(player->motor->GroundingStatus().IsStableOnGround);
        engine::Object::DestroyImmediate(&player->GetGameObject());
    }
}

TEST_F(KinematicCharacterMotorTest, SlopesAreStableUpToTheLimit) {
    struct Case {
        float degrees;
        bool stable;
    };
    for (const Case c : {Case{30.f, true}, Case{55.f, true}, Case{70.f, false}}) {
        SCOPED_TRACE(c.degrees);
        // A tilted board high above the floor, dropped onto at its middle.
        engine::BoxCollider* board = MakeBox("Board", glm::vec3(0.f, 1.5f, -6.f), glm::vec3(3.f, 0.5f, 3.f));
        board->GetTransform().SetRotation(engine::math::Euler(glm::vec3(c.degrees, 0.f, 0.f)));
        engine::Physics::SyncTransforms();
        TestController* player = MakeCharacter(glm::vec3(0.f, 3.f, -6.f));
        StepPhysics(60);
        const engine::CharacterGroundingReport& ground = player->motor->GroundingStatus();
        EXPECT_EQ(ground.IsStableOnGround && ground.GroundCollider == board, c.stable);
        if (c.stable) {
            // It stands on the slope rather than sliding down.
            const glm::vec3 before = Feet(*player);
            StepPhysics(20);
            EXPECT_NEAR(glm::distance(Feet(*player), before), 0.f, 1e-3f);
        } else {
            EXPECT_LT(Feet(*player).y, 0.5f);  // slid off it
        }
        engine::Object::DestroyImmediate(&player->GetGameObject());
        engine::Object::DestroyImmediate(&board->GetGameObject());
    }
}

TEST_F(KinematicCharacterMotorTest, ControllerDecidesWhatCollidesAndWhatIsStable) {
    TestController* player = MakeCharacter(glm::vec3(1.f, 0.02f, 0.f));
    player->passThrough.insert("Wall");
    player->input = glm::vec3(1.f, 0.f, 0.f);
    StepPhysics(50);
    EXPECT_GT(Feet(*player).x, 4.f);

    // A floor the controller calls unstable is touched but not stood on.
    player->input = glm::vec3(0.f);
    player->unstable.insert("Floor");
    StepPhysics(3);
    EXPECT_TRUE(player->motor->GroundingStatus().FoundAnyGround);
    EXPECT_FALSE(player->motor->GroundingStatus().IsStableOnGround);
}

TEST_F(KinematicCharacterMotorTest, SlotsRunInOrderWithHitsBetweenBeforeAndPostGrounding) {
    TestController* player = MakeCharacter(glm::vec3(2.f, 0.02f, 0.f));
    player->input = glm::normalize(glm::vec3(1.f, 0.f, 1.f));
    StepPhysics(10);  // against the wall
    // Overlapping the shelf at the start of the next step.
    player->motor->SetPosition(glm::vec3(-3.4f, 0.02f, 0.f));
    player->input = glm::vec3(0.f);
    player->recording = true;
    StepPhysics();
    EXPECT_NEAR(Feet(*player).x, -3.5f + kRadius + kOffset, 2e-3f);  // pushed out the short way
    player->input = glm::normalize(glm::vec3(1.f, 0.f, 1.f));
    player->motor->SetPosition(glm::vec3(2.68f, kOffset, 0.f));
    StepPhysics();
    player->recording = false;

    EXPECT_EQ(player->overlaps, std::vector<std::string>{"Shelf"});
    EXPECT_GT(Feet(*player).x, 2.5f);
    const std::vector<std::string> main = {"UpdateRotation", "UpdateVelocity", "BeforeCharacterUpdate",
                                           "PostGroundingUpdate", "AfterCharacterUpdate"};
    const std::vector<std::string>& calls = player->calls;
    std::vector<std::string> mainCalls;
    std::copy_if(calls.begin(), calls.end(), std::back_inserter(mainCalls), [&](const std::string& call) {
        return std::find(main.begin(), main.end(), call) != main.end();
    });
    std::vector<std::string> twoSteps = main;
    twoSteps.insert(twoSteps.end(), main.begin(), main.end());
    EXPECT_EQ(mainCalls, twoSteps);

    // Per step: every hit slot lies between BeforeCharacterUpdate and PostGroundingUpdate, and
    // each ground or movement hit comes right after its stability report.
    std::set<std::string> seen;
    bool inMove = false;
    std::string previousHitSlot;
    for (const std::string& call : calls) {
        if (call == "BeforeCharacterUpdate" || call == "PostGroundingUpdate") {
            inMove = call == "BeforeCharacterUpdate";
            continue;
        }
        if (std::find(main.begin(), main.end(), call) != main.end()) {
            continue;
        }
        SCOPED_TRACE(call);
        EXPECT_TRUE(inMove);
        seen.insert(call);
        if (call == "OnMovementHit" || call == "OnGroundHit") {
            EXPECT_EQ(previousHitSlot, "ProcessHitStabilityReport");
        }
        if (call != "IsColliderValidForCollisions") {
            previousHitSlot = call;
        }
    }
    EXPECT_EQ(seen, (std::set<std::string>{"IsColliderValidForCollisions", "OnDiscreteCollisionDetected",
                                           "ProcessHitStabilityReport", "OnMovementHit", "OnGroundHit"}));
}

TEST_F(KinematicCharacterMotorTest, RotationComesFromTheControllerAndTurnsTheCapsuleAxes) {
    TestController* player = MakeCharacter(glm::vec3(0.f, 0.02f, 0.f));
    const glm::quat turned = engine::math::Euler(glm::vec3(0.f, 90.f, 0.f));
    player->motor->SetRotation(turned);
    EXPECT_NEAR(player->motor->CharacterForward().x, 1.f, 1e-5f);
    EXPECT_NEAR(player->motor->CharacterUp().y, 1.f, 1e-5f);
    StepPhysics();
    EXPECT_NEAR(engine::math::Angle(player->GetTransform().Rotation(), turned), 0.f, 1e-3f);
    // Tangent directions keep their heading on a slope.
    const glm::vec3 slope = glm::normalize(glm::vec3(0.f, 1.f, -1.f));
    const glm::vec3 tangent = player->motor->GetDirectionTangentToSurface(glm::vec3(0.f, 0.f, 1.f), slope);
    EXPECT_NEAR(glm::length(tangent), 1.f, 1e-5f);
    EXPECT_NEAR(glm::dot(tangent, slope), 0.f, 1e-5f);
    EXPECT_NEAR(tangent.x, 0.f, 1e-5f);
    EXPECT_GT(tangent.z, 0.f);
    EXPECT_GT(tangent.y, 0.f);
}

TEST_F(KinematicCharacterMotorTest, CapsuleMeetsTriggersAndLeavesTheWorldWhenDisabled) {
    auto* zone = MakeBox("Zone", glm::vec3(0.f, 1.f, -3.f), glm::vec3(2.f, 2.f, 1.f), 0, true);
    auto* recorder = zone->GetGameObject().AddComponent<physics_test::ContactRecorder>();
    TestController* player = MakeCharacter(glm::vec3(0.f, 0.02f, 0.f));
    player->input = glm::vec3(0.f, 0.f, -1.f);
    StepPhysics(40);
    EXPECT_EQ(recorder->Count("enter", "Player"), 1);
    EXPECT_LT(Feet(*player).z, -3.f);

    engine::PhysicsWorld& world = GetEngine().Physics();
    EXPECT_EQ(world.MotorCount(), 1u);
    player->motor->SetEnabled(false);
    EXPECT_EQ(world.MotorCount(), 0u);
    const glm::vec3 parked = Feet(*player);
    StepPhysics(10);
    EXPECT_EQ(player->GetTransform().Position(), parked);
}

}  // namespace
