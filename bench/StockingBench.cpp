// The store's stocking road on a full store, headless, on the game's services: 30 shelves full of
// goods and 20 cartons saved through the game's save records. The restore: a fresh engine loads the
// store scene and runs frames until every saved shelf and carton is back. A frame of the player
// carrying an open carton along the aisle before the full shelves.
#include <benchmark/benchmark.h>

#include <time.h>
#include "bench/FullStoreBoot.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>

#include <glm/glm.hpp>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/input/Input.h"
#include "engine/math/MathUtil.h"
#include "engine/prefs/ScopedPreferenceStore.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"
#include "game/content/GameScenes.h"
#include "game/content/GameServiceTypes.h"
#include "game/content/Store1Cartons.h"
#include "game/content/Store1Layout.h"
#include "game/data/SaveDataService.h"
#include "game/framework/services/Service.h"
#include "game/framework/statics/StaticSlots.h"
#include "game/world/carton/CartonBox.h"
#include "game/world/carton/CartonBoxInteract.h"
#include "game/world/player/CustomCharacterCamera.h"
#include "game/world/player/MainPlayer.h"
#include "game/world/spawner/Spawner.h"

namespace {

// The aisle between the cartons and the front row of shelves, and the height the player looks at.
constexpr float kAisleZ = 4.4f;
constexpr float kLookHeight = 0.8f;

using namespace full_store;

// Timed by hand: the services' start and the frames up to the restore's end, without the checks
// between frames. Headless a frame does not wait for the display, so the time is the frames' work;
// the game needs at least as many displayed frames as there are cartons (one comes back a frame).
void BM_RestoreOfAFullStore(benchmark::State& state) {
    const FullStoreRecords records;
    double cpuSeconds = 0.0;
    int frames = 0;
    std::uint64_t navVersion = 0;
    bool restored = true;
    for (auto _ : state) {
        const engine::ScopedPreferenceStore preferences;
        records.SaveInto();
        framework::StaticSlots::ResetAll();
        {
            engine::Engine engine;
            engine.Assets().SetRoot(SHOP_ASSETS_DIR);
            double seconds = 0.0;
            frames = 0;
            const auto wallStart = std::chrono::steady_clock::now();
            const double cpuStart = ThreadSeconds();
            LoadTheStore(engine);
            double cpu = ThreadSeconds() - cpuStart;
            seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
            while (!Restored() && frames < 600) {
                const auto frameStart = std::chrono::steady_clock::now();
                const double frameCpu = ThreadSeconds();
                engine.Step(kFrame);
                cpu += ThreadSeconds() - frameCpu;
                seconds +=
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - frameStart).count();
                ++frames;
            }
            restored = restored && Restored();
            navVersion = engine.Navigation().Version();
            state.SetIterationTime(seconds);
            cpuSeconds += cpu;
        }
        framework::StaticSlots::ResetAll();
    }
    engine::LayerMask::ResetLayerNames();
    if (!restored) {
        state.SkipWithError("the full store was not restored within 600 frames");
        return;
    }
    state.counters["frames"] = frames;
    state.counters["nav_version"] = static_cast<double>(navVersion);
    state.counters["work_ms"] =
        benchmark::Counter(cpuSeconds * 1e3 / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_RestoreOfAFullStore)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The player picks the first carton up with the E key, as in play, and strafes along the aisle
// before the front row of full shelves, looking at them, turning at each end.
void BM_FrameCarryingACartonPastFullShelves(benchmark::State& state) {
    const FullStoreRecords records;
    const engine::ScopedPreferenceStore preferences;
    records.SaveInto();
    framework::StaticSlots::ResetAll();
    {
        engine::Engine engine;
        engine.Assets().SetRoot(SHOP_ASSETS_DIR);
        engine::Screen::SetResolution(800, 600);
        engine::Camera::SetScreenSize({800, 600});
        engine.GetInput().SetScreenSize(800, 600);
        const std::uint64_t pointerFeed = engine.Loop().AddHandler(engine::FramePhase::Input, [] {
            engine::EventSystem::Current().SetPointer(
                engine::Input::MousePosition(), engine::Input::GetMouseButton(engine::MouseButton::Left));
        });
        LoadTheStore(engine);
        int frames = 0;
        while ((!Restored() || !engine.Navigation().IsBuilt()) && frames++ < 600) {
            engine.Step(kFrame);
        }
        auto* player = engine::GameObject::FindObjectOfType<MainPlayer>();
        CartonBox* box = nullptr;
        for (CartonBox* each : engine::GameObject::FindObjectsOfType<CartonBox>()) {
            box = each->JsonID() == 0 ? each : box;
        }
        auto* carry = engine::GameObject::FindObjectOfType<CartonBoxInteract>(true);
        if (!player || !box || !carry) {
            state.SkipWithError("no player, carry action or carton 0 in the store");
            engine.Loop().RemoveHandler(pointerFeed);
            return;
        }
        const auto standAndLook = [&](const glm::vec3& at, const glm::vec3& lookAt) {
            player->Teleport(at, glm::quat(1.f, 0.f, 0.f, 0.f));
            for (int i = 0; i < 2; ++i) {
                engine.Step(kFrame);
            }
            player->OrbitCamera->RotateToLookAt(lookAt, 0.05f);
            for (int i = 0; i < 8; ++i) {
                engine.Step(kFrame);
            }
        };
        const glm::vec3 boxAt = box->GetTransform().Position();
        standAndLook(boxAt + glm::vec3(0.f, -0.18f, -0.9f), boxAt);
        engine.GetInput().SimulateKey(engine::Key::E, true);
        engine.Step(kFrame);
        engine.Step(kFrame);
        engine.GetInput().SimulateKey(engine::Key::E, false);
        for (int i = 0; i < 60 && !box->Opened(); ++i) {
            engine.Step(kFrame);
        }
        if (!box->Opened() || carry->Model() != box) {
            state.SkipWithError("the carton was not picked up");
            engine.Loop().RemoveHandler(pointerFeed);
            return;
        }
        standAndLook({12.f, 0.f, kAisleZ}, {12.f, kLookHeight, 6.f});

        // Strafing right (D) along the aisle from x 12 to 20 and back (A), the camera on the shelves.
        bool right = true;
        engine.GetInput().SimulateKey(engine::Key::D, true);
        int highlightedFrames = 0;
        double walked = 0.0;
        glm::vec3 last = player->GetTransform().Position();
        for (auto _ : state) {
            engine.Step(kFrame);
            highlightedFrames += carry->HighlightedPartition() ? 1 : 0;
            const glm::vec3 now = player->GetTransform().Position();
            walked += glm::length(now - last);
            last = now;
            const float x = now.x;
            if ((right && x > 20.f) || (!right && x < 12.f)) {
                state.PauseTiming();
                engine.GetInput().SimulateKey(right ? engine::Key::D : engine::Key::A, false);
                right = !right;
                engine.GetInput().SimulateKey(right ? engine::Key::D : engine::Key::A, true);
                state.ResumeTiming();
            }
        }
        engine.GetInput().SimulateKey(right ? engine::Key::D : engine::Key::A, false);
        // The share of frames with a shelf level under the crosshair, and the metres walked a frame.
        const auto iterations = static_cast<double>(state.iterations());
        state.counters["highlighted"] = static_cast<double>(highlightedFrames) / iterations;
        state.counters["walked_m"] = walked / iterations;
        engine.Loop().RemoveHandler(pointerFeed);
    }
    framework::StaticSlots::ResetAll();
    engine::LayerMask::ResetLayerNames();
}
BENCHMARK(BM_FrameCarryingACartonPastFullShelves)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
