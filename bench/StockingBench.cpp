// The store's stocking road on a full store, headless, on the game's services: 30 shelves full of
// goods and 20 cartons saved through the game's save records. The restore: a fresh engine loads the
// store scene and runs frames until every saved shelf and carton is back. A frame of the player
// carrying an open carton along the aisle before the full shelves.
#include <benchmark/benchmark.h>
#include <time.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>

#include <glm/glm.hpp>

#include "BenchStoreBoot.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/input/Input.h"
#include "engine/math/MathUtil.h"
#include "engine/prefs/ScopedPreferenceStore.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"
#include "game/content/Store1Cartons.h"
#include "game/content/Store1Layout.h"
#include "game/data/SaveDataService.h"
#include "game/framework/statics/StaticSlots.h"
#include "game/world/carton/CartonBox.h"
#include "game/world/carton/CartonBoxInteract.h"
#include "game/world/player/CustomCharacterCamera.h"
#include "game/world/player/MainPlayer.h"
#include "game/world/spawner/Spawner.h"

namespace {

constexpr int kShelves = 30;
constexpr int kCartons = 20;
constexpr double kFrame = 1.0 / 60.0;
// The basic shelf: four levels of eight.
constexpr int kShelfRow = 0;
constexpr int kLevels = 4;
constexpr int kSlotsPerLevel = 8;
// The aisle between the cartons and the front row of shelves, and the height the player looks at.
constexpr float kAisleZ = 4.4f;
constexpr float kLookHeight = 0.8f;

// Shelf 0 at the starting shelf's place, the others in rows across the interior, all facing the door.
glm::vec3 ShelfPosition(int shelf) {
    if (shelf == 0) {
        return Store1Layout::StartingShelf.position;
    }
    if (shelf < 20) {
        // Four rows of five in rooms A and C; the starting shelf is the middle of the first row.
        const int at = shelf < 3 ? shelf - 1 : shelf;
        const int column = at % 5;
        const float rows[] = {6.f, 8.5f, 12.f, 14.5f};
        return {11.2f + 2.4f * static_cast<float>(column), 0.f, rows[at / 5]};
    }
    // Rooms B and D: three rows of three, and one more.
    const int at = shelf - 20;
    const float rows[] = {3.5f, 6.f, 8.5f, 12.f};
    return {24.f + 2.4f * static_cast<float>(at % 3), 0.f, rows[at / 3]};
}

// Carton 0 where the first launch's carton lies, the others in three rows beside it.
glm::vec3 CartonPosition(int carton) {
    if (carton == 0) {
        return Store1Cartons::StartingCartonPosition;
    }
    if (carton == 1) {
        return {14.6f, 0.2f, 3.2f};
    }
    const int at = carton - 2;
    return {17.2f + 0.75f * static_cast<float>(at % 6), 0.2f, 2.4f + 0.5f * static_cast<float>(at / 6)};
}

// The full store's records, written once through the game's save records and saved again into each
// run's own store, so that what a run writes does not reach the next one.
class FullStoreRecords {
public:
    FullStoreRecords() {
        const engine::ScopedPreferenceStore scratch;
        saves_.OnInitialize();
        saves_.PlayerSaveData->MarkInitFirstTime();
        const glm::quat facing = engine::math::Euler({0.f, Store1Layout::StartingShelf.yaw, 0.f});
        for (int shelf = 0; shelf < kShelves; ++shelf) {
            saves_.ShelfSaveData->SaveShelfData(shelf, kShelfRow, kLevels, ShelfPosition(shelf), facing);
            for (int level = 0; level < kLevels; ++level) {
                for (int slot = 0; slot < kSlotsPerLevel; ++slot) {
                    saves_.ShelfSaveData->AddGoodsToShelf(shelf, level, 1 + (shelf + level * 3 + slot) % 34);
                }
            }
        }
        // Pack n holds item n; one carton of each pack, so none is stacked on another as it comes back.
        for (int carton = 0; carton < kCartons; ++carton) {
            saves_.PackageSaveData->CreateNormalPackData(carton, CartonPosition(carton), carton + 1,
                                                         carton + 1);
        }
    }

    void SaveInto() const {
        saves_.PlayerSaveData->Save();
        saves_.ShelfSaveData->Save();
        saves_.PackageSaveData->Save();
    }

private:
    SaveDataService saves_;
};

// Every saved shelf stands and every saved carton lies in the scene, filled.
bool Restored() {
    const Spawner* spawner = Spawner::Instance();
    if (!spawner || spawner->Cabins.size() < static_cast<std::size_t>(kShelves)) {
        return false;
    }
    int cartons = 0;
    for (const CartonBox* box : engine::GameObject::FindObjectsOfType<CartonBox>()) {
        cartons += box->JsonID() >= 0 && !box->IsEmptyAll() ? 1 : 0;
    }
    return cartons == kCartons;
}

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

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
            BenchStoreBoot::LoadTheStore(engine);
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
        BenchStoreBoot::LoadTheStore(engine);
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
