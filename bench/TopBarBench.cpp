// One frame of the store's top bar while the store is open: the clock ticking every second and the
// energy countdown running. The bar writes its texts only when a value changes, so a frame between
// ticks costs next to nothing beyond the UI's own pass.
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/prefs/ScopedPreferenceStore.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Screen.h"
#include "game/content/TopBarPrefab.h"
#include "game/data/currency/Energy.h"
#include "game/framework/statics/StaticSlots.h"
#include "game/world/clock/GameClock.h"

namespace {

void BM_TopBarFrameWhileTheStoreIsOpen(benchmark::State& state) {
    const engine::ScopedPreferenceStore preferences;
    framework::StaticSlots::ResetAll();
    {
        engine::Engine engine;
        engine::Screen::SetResolution(1920, 1080);
        Energy::SetValue(20);
        auto* clock = engine::GameObject::Create("GameClock")->AddComponent<GameClock>();
        BuildTopBar();
        engine.Step(1.0 / 60.0);
        clock->StartNewDay();
        for (auto _ : state) {
            engine.Step(1.0 / 60.0);
        }
    }
    framework::StaticSlots::ResetAll();
}
BENCHMARK(BM_TopBarFrameWhileTheStoreIsOpen)->Unit(benchmark::kMicrosecond);

}  // namespace
