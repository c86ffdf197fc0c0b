// Boot to the store: a fresh engine loads the store scene and runs frames until its navmesh is
// built and carved, as the game's first frames do.
#include <benchmark/benchmark.h>

#include "engine/core/LayerMask.h"
#include "engine/nav/NavMesh.h"
#include "engine/runtime/Engine.h"
#include "game/content/GameScenes.h"

namespace {

void BM_BootToTheStoreScene(benchmark::State& state) {
    for (auto _ : state) {
        engine::Engine engine;
        RegisterGameScenes(engine.Scenes());
        engine.Scenes().LoadScene(FirstSceneName());
        while (!engine.Navigation().IsBuilt()) {
            engine.Step(1.0 / 60.0);
        }
        engine.Step(1.0 / 60.0);
        benchmark::DoNotOptimize(engine.Navigation().Version());
    }
    engine::LayerMask::ResetLayerNames();
}
BENCHMARK(BM_BootToTheStoreScene)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
