/*
 * Measures the physics world's step with kinematic characters walking among static boxes. The
 * benchmark builds the scene, lets it run for a while untimed, then times single steps called
 * directly on the world, so no engine frame is run. During a step each motor asks its controller
 * for a velocity, and the controller reads the motor's grounding to choose between walking along
 * the surface and falling.
 */
#include <cmath>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ICharacterController.h"
#include "engine/physics/KinematicCharacterMotor.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Engine.h"

namespace {

// Walks at 5 m/s, its heading turning 90 degrees a second, under gravity: it keeps running into
// boxes and sliding along them.
class WalkingController final : public engine::Component, public engine::ICharacterController {
public:
    void Awake() override {
        // The motor must already be on the object when this wakes, since it is used without a null
        // check; the benchmark therefore adds the motor first.
        motor_ = GetComponent<engine::KinematicCharacterMotor>();
        motor_->SetCharacterController(this);
    }

    void UpdateRotation(glm::quat&, float) override {}
    void UpdateVelocity(glm::vec3& velocity, float deltaTime) override {
        // A step of 0.02 s turns the heading by about 0.0314 radians, or 1.8 degrees, so a full
        // circle takes 200 steps.
        heading += deltaTime * 1.5708f;
        const glm::vec3 input(std::cos(heading), 0.f, std::sin(heading));
        const engine::CharacterGroundingReport& ground = motor_->GroundingStatus();
        if (ground.IsStableOnGround) {
            // Following the ground's tangent replaces the whole velocity, so fall speed built up
            // in the air is dropped on landing.
            velocity = motor_->GetDirectionTangentToSurface(input, ground.GroundNormal) * 5.f;
        } else {
            // Only the vertical part carries over between steps, losing 0.6 m/s in each 0.02 s
            // step; the horizontal part is set anew.
            velocity = input * 5.f + glm::vec3(0.f, velocity.y - 30.f * deltaTime, 0.f);
        }
    }
    void BeforeCharacterUpdate(float) override {}
    void PostGroundingUpdate(float) override {}
    void AfterCharacterUpdate(float) override {}
    bool IsColliderValidForCollisions(engine::Collider&) override { return true; }
    void OnGroundHit(engine::Collider&, const glm::vec3&, const glm::vec3&,
                     const engine::HitStabilityReport&) override {}
    void OnMovementHit(engine::Collider&, const glm::vec3&, const glm::vec3&,
                       engine::HitStabilityReport&) override {}
    void ProcessHitStabilityReport(engine::Collider&, const glm::vec3&, const glm::vec3&, const glm::vec3&,
                                   const glm::quat&, engine::HitStabilityReport&) override {}
    void OnDiscreteCollisionDetected(engine::Collider&) override {}

    float heading = 0.f;

private:
    engine::KinematicCharacterMotor* motor_ = nullptr;
};

// One fixed step of a store-sized world: a floor, 500 static 0.5 x 1 x 0.5 m boxes on a 1.2 m grid, and
// 20 walking characters among them (the motors' sweeps plus the simulation step).
void BM_MotorStep20Characters(benchmark::State& state) {
    engine::Engine engine;
    auto* floor = engine::GameObject::Create("Floor");
    // Half the floor's 1 m thickness below zero, so its top lies at y 0.
    floor->GetTransform().SetPosition(glm::vec3(0.f, -0.5f, 0.f));
    floor->AddComponent<engine::BoxCollider>()->SetSize(glm::vec3(60.f, 1.f, 60.f));
    for (int i = 0; i < 500; ++i) {
        auto* box = engine::GameObject::Create("Box");
        // 25 columns by 20 rows, from x -15 to 13.8 and z -12 to 10.8.
        box->GetTransform().SetPosition(glm::vec3(static_cast<float>(i % 25) * 1.2f - 15.f, 0.5f,
                                                  static_cast<float>(i / 25) * 1.2f - 12.f));
        box->AddComponent<engine::BoxCollider>()->SetSize(glm::vec3(0.5f, 1.f, 0.5f));
    }
    for (int i = 0; i < 20; ++i) {
        auto* character = engine::GameObject::Create("Character");
        // Spacing of two grid cells, offset by half a cell, starts each character midway between
        // four boxes, clear of them and 5 cm above the floor.
        character->GetTransform().SetPosition(glm::vec3(static_cast<float>(i % 5) * 2.4f - 14.4f, 0.05f,
                                                        static_cast<float>(i / 5) * 2.4f - 11.4f));
        auto* motor = character->AddComponent<engine::KinematicCharacterMotor>();
        motor->SetCapsuleDimensions(0.3f, 1.8f, glm::vec3(0.f, 0.9f, 0.f));
        // Headings of 0 to 19 radians send the characters in different directions.
        character->AddComponent<WalkingController>()->heading = static_cast<float>(i);
    }
    engine::PhysicsWorld& world = engine.Physics();
    // One simulated second, enough for the characters to land and spread out before timing starts.
    for (int i = 0; i < 50; ++i) {
        world.Step(0.02f);
    }
    for (auto _ : state) {
        world.Step(0.02f);
    }
    state.counters["motors"] = static_cast<double>(world.MotorCount());
}
BENCHMARK(BM_MotorStep20Characters)->Unit(benchmark::kMicrosecond);

}  // namespace
