// An offscreen 1280 x 720 frame of the store with 30 shelves, every slot of every level holding goods,
// seen from above the door: the goods' thousands of small meshes are the renderer's worst case.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <time.h>

#include <memory>
#include <string>

#include "BenchStoreBoot.h"

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/prefs/ScopedPreferenceStore.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Window.h"
#include "engine/runtime/Engine.h"
#include "game/framework/statics/StaticSlots.h"

namespace {

double ProcessCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void BM_RenderTheFullStore(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    const engine::ScopedPreferenceStore preferences;
    framework::StaticSlots::ResetAll();
    {
        engine::Engine engine;
        engine.Assets().SetRoot(SHOP_ASSETS_DIR);
        std::unique_ptr<engine::Window> window;
        try {
            window =
                std::make_unique<engine::Window>(engine::WindowSettings{"bench", 1280, 720, false, false});
        } catch (const engine::WindowError& error) {
            state.SkipWithError(error.what());
            return;
        }
        auto renderer = std::make_unique<engine::GlRenderer>(*window);
        const int levels = BenchStoreBoot::BootTheFullStore(engine);
        engine::Log::SetMinimumLevel(engine::LogLevel::Warning);

        engine::Camera* camera = engine::Camera::Main();
        if (auto* brain = camera->GetGameObject().GetComponent<engine::CameraBrain>()) {
            brain->SetEnabled(false);
        }
        // 0: from above the door over every shelf; 1: at eye height before the front row, as a player
        // stands there.
        if (state.range(0) == 0) {
            camera->GetTransform().SetPosition({16.f, 3.3f, 0.4f});
            camera->GetTransform().LookAt({16.f, 0.4f, 7.f});
        } else {
            camera->GetTransform().SetPosition({16.f, 1.6f, 1.2f});
            camera->GetTransform().LookAt({16.f, 0.9f, 3.2f});
        }

        engine::RenderWorld& world = engine.Rendering();
        renderer->RenderFrame(world);
        // FULL_STORE_SHOT=/tmp/store saves the first frame of each view, to look at.
        if (const char* shot = getenv("FULL_STORE_SHOT")) {
            engine::Screenshot::SavePng(engine::Screenshot::Capture(*renderer),
                                        std::string(shot) + std::to_string(state.range(0)) + ".png");
        }
        const double cpuStart = ProcessCpuSeconds();
        for (auto _ : state) {
            renderer->RenderFrame(world);
            renderer->Finish();
            window->SwapBuffers();
        }
        // Every thread's time, the software renderer's workers included: steadier than the wall clock
        // on a busy machine.
        state.counters["cpu_all_ms"] =
            (ProcessCpuSeconds() - cpuStart) * 1000.0 / static_cast<double>(state.iterations());
        const engine::RenderStats& stats = renderer->LastFrameStats();
        state.counters["draws"] = stats.drawCalls;
        state.counters["meshes"] = stats.meshes;
        state.counters["levels"] = levels;
        state.counters["fps"] =
            benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
        renderer.reset();
        window.reset();
    }
    framework::StaticSlots::ResetAll();
    engine::LayerMask::ResetLayerNames();
}
BENCHMARK(BM_RenderTheFullStore)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
