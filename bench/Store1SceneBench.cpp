// Boot to the store: a fresh engine loads the store scene and runs frames until its navmesh is
// built and carved, as the game's first frames do. A frame of the open store: the whole scene on
// the game's services, its clock ticking, headless.
#include <benchmark/benchmark.h>

#include "BenchStoreBoot.h"

#include "engine/core/LayerMask.h"
#include "engine/nav/NavMesh.h"
#include "engine/prefs/ScopedPreferenceStore.h"
#include "engine/runtime/Engine.h"
#include "game/content/GameScenes.h"
#include "game/framework/statics/StaticSlots.h"
#include "game/world/clock/GameClock.h"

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

void BM_FrameOfTheOpenStore(benchmark::State& state) {
    const engine::ScopedPreferenceStore preferences;
    framework::StaticSlots::ResetAll();
    {
        engine::Engine engine;
        engine.Assets().SetRoot(SHOP_ASSETS_DIR);
        BenchStoreBoot::BootTheStore(engine);
        GameClock::Instance()->StartNewDay();
        for (int i = 0; i < 60; ++i) {
            engine.Step(1.0 / 60.0);
        }
        for (auto _ : state) {
            engine.Step(1.0 / 60.0);
        }
    }
    framework::StaticSlots::ResetAll();
    engine::LayerMask::ResetLayerNames();
}
BENCHMARK(BM_FrameOfTheOpenStore)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
