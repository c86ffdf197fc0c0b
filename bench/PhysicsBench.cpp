#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Engine.h"

namespace {

// One fixed step of a world holding a floor and 500 dynamic 0.5 m boxes resting on it, a busy
// delivery area's worth. Argument 1 keeps them awake (every contact solved); 0 lets them sleep.
void BM_PhysicsStep500Bodies(benchmark::State& state) {
    const bool awake = state.range(0) != 0;
    engine::Engine engine;
    auto* floor = engine::GameObject::Create("Floor");
    floor->GetTransform().SetPosition(glm::vec3(0.f, -0.5f, 0.f));
    floor->AddComponent<engine::BoxCollider>()->SetSize(glm::vec3(60.f, 1.f, 60.f));
    std::vector<engine::Rigidbody*> bodies;
    for (int i = 0; i < 500; ++i) {
        auto* box = engine::GameObject::Create("Carton");
        box->GetTransform().SetPosition(glm::vec3(static_cast<float>(i % 25) * 0.8f - 10.f, 0.25f,
                                                  static_cast<float>(i / 25) * 0.8f - 8.f));
        bodies.push_back(box->AddComponent<engine::Rigidbody>());
        box->AddComponent<engine::BoxCollider>()->SetSize(glm::vec3(0.5f));
    }
    engine::PhysicsWorld& world = engine.Physics();
    for (int i = 0; i < 300; ++i) {
        world.Step(0.02f);  // settle (and, unless woken, fall asleep)
    }
    for (auto _ : state) {
        if (awake) {
            state.PauseTiming();
            for (engine::Rigidbody* body : bodies) {
                body->WakeUp();
            }
            state.ResumeTiming();
        }
        world.Step(0.02f);
    }
    state.counters["pairs"] = static_cast<double>(world.ContactPairCount());
}
BENCHMARK(BM_PhysicsStep500Bodies)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
