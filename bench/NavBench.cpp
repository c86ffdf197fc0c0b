// Navigation costs on a generated store: path queries, one carve-and-rebuild, a busy frame.
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RandomSource.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/runtime/Engine.h"

namespace {

using engine::NavArea;
using engine::NavBox;

constexpr float kHalf = 12.f;

NavBox Box(const glm::vec3& center, const glm::vec3& size, NavArea area) {
    NavBox box;
    box.center = center;
    box.size = size;
    box.area = area;
    return box;
}

// A 24 x 24 m floor with walls round it and a 5 x 4 grid of 3 m shelves.
std::vector<NavBox> ShopFloor() {
    std::vector<NavBox> boxes = {Box({0.f, -0.1f, 0.f}, {2 * kHalf, 0.2f, 2 * kHalf}, NavArea::Walkable)};
    for (const float side : {-kHalf, kHalf}) {
        boxes.push_back(Box({side, 1.25f, 0.f}, {0.2f, 2.5f, 2 * kHalf}, NavArea::NotWalkable));
        boxes.push_back(Box({0.f, 1.25f, side}, {2 * kHalf, 2.5f, 0.2f}, NavArea::NotWalkable));
    }
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 5; ++column) {
            const glm::vec3 center(-8.f + 4.f * static_cast<float>(column), 0.9f,
                                   -7.5f + 5.f * static_cast<float>(row));
            boxes.push_back(Box(center, {3.f, 1.8f, 0.8f}, NavArea::NotWalkable));
        }
    }
    return boxes;
}

glm::vec3 RandomAisleSpot() {
    // Rows of shelves sit at z = -7.5 + 5k; the aisles between them are clear.
    const int aisle = engine::Random::Range(0, 5);
    return {engine::Random::Range(-10.f, 10.f), 0.f, -10.f + 5.f * static_cast<float>(aisle)};
}

struct NavScene {
    NavScene() {
        previousRandom = engine::Random::SetSource(std::make_shared<engine::SeededRandomSource>(7));
        engine = std::make_unique<engine::Engine>();
        engine->Navigation().SetBoxes(ShopFloor());
        engine->Navigation().Build();
    }
    ~NavScene() {
        engine.reset();
        engine::Random::SetSource(previousRandom);
    }
    std::shared_ptr<engine::RandomSource> previousRandom;
    std::unique_ptr<engine::Engine> engine;
};

void BM_PathQueries1000(benchmark::State& state) {
    NavScene scene;
    std::vector<std::pair<glm::vec3, glm::vec3>> pairs;
    for (int i = 0; i < 1000; ++i) {
        pairs.emplace_back(RandomAisleSpot(), RandomAisleSpot());
    }
    engine::NavMesh& nav = scene.engine->Navigation();
    for (auto _ : state) {
        float length = 0.f;
        for (const auto& [from, to] : pairs) {
            length += nav.CalculatePath(from, to).Length();
        }
        benchmark::DoNotOptimize(length);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_PathQueries1000)->Unit(benchmark::kMillisecond);

void BM_CarveAndRebuildOneObstacle(benchmark::State& state) {
    NavScene scene;
    engine::GameObject* shelf = engine::GameObject::Create("CarriedShelf");
    shelf->GetTransform().SetPosition({0.f, 0.9f, -5.f});
    auto* obstacle = shelf->AddComponent<engine::NavMeshObstacle>();
    obstacle->SetSize({3.f, 1.8f, 0.8f});
    engine::NavMesh& nav = scene.engine->Navigation();
    bool carving = false;
    for (auto _ : state) {
        carving = !carving;
        obstacle->SetCarving(carving);
        nav.Rebuild();
    }
}
BENCHMARK(BM_CarveAndRebuildOneObstacle)->Unit(benchmark::kMicrosecond);

void BM_FullBuild(benchmark::State& state) {
    NavScene scene;
    for (auto _ : state) {
        scene.engine->Navigation().Build();
    }
}
BENCHMARK(BM_FullBuild)->Unit(benchmark::kMillisecond);

// One 60 Hz frame (so 0 or 1 physics steps; the benchmark steps 0.02 s frames to always have
// one) with 50 agents walking between aisle spots, each sent on when it arrives.
void BM_FrameWith50WalkingAgents(benchmark::State& state) {
    NavScene scene;
    std::vector<engine::NavMeshAgent*> agents;
    for (int i = 0; i < 50; ++i) {
        engine::GameObject* walker = engine::GameObject::Create("Walker" + std::to_string(i));
        walker->GetTransform().SetPosition(RandomAisleSpot());
        auto* agent = walker->AddComponent<engine::NavMeshAgent>();
        agent->SetSpeed(engine::Random::Range(1.f, 3.f));
        agent->SetDestination(RandomAisleSpot());
        agents.push_back(agent);
    }
    for (int warmUp = 0; warmUp < 100; ++warmUp) {
        scene.engine->Step(0.02);
    }
    for (auto _ : state) {
        scene.engine->Step(0.02);
        state.PauseTiming();
        for (engine::NavMeshAgent* agent : agents) {
            if (!agent->HasPath()) {
                agent->SetDestination(RandomAisleSpot());
            }
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FrameWith50WalkingAgents)->Unit(benchmark::kMicrosecond);

}  // namespace
