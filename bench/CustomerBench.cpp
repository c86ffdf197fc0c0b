// A frame of the busy store, headless, on the game's services: the full store of the store
// benchmarks with every expansion open, 60 customers shopping among its 30 shelves (restored from
// their records as shoppers, so they are all inside at once), the store open at noon. Reports the
// frame's work and the shares of navigation, physics and the rest (game logic, routines, tweens).
#include <benchmark/benchmark.h>

#include <glm/glm.hpp>

#include "bench/FrameStepTimer.h"
#include "bench/FullStoreBoot.h"
#include "engine/core/LayerMask.h"
#include "game/framework/statics/StaticSlots.h"
#include "game/world/customer/Customer.h"

namespace {

using namespace full_store;

constexpr int kCustomers = 60;
constexpr int kCustomerRows = 6;
constexpr int kWarmUpFrames = 120;
constexpr int kMeasuredFrames = 600;

// Standing places in the aisles of every room, ten to a row, clear of the post between the rooms.
glm::vec3 CustomerPosition(int customer) {
    const float rows[kCustomerRows] = {4.6f, 7.3f, 9.6f, 11.f, 13.3f, 15.4f};
    const float columns[10] = {11.f, 12.9f, 14.8f, 16.7f, 18.6f, 20.5f, 23.4f, 25.3f, 27.2f, 29.1f};
    return {columns[customer % 10], 0.f, rows[(customer / 10) % kCustomerRows]};
}

void BM_FrameOfTheBusyStore(benchmark::State& state) {
    const FullStoreRecords records;
    OpenWithShoppers(records.Records(), 12, kCustomers, CustomerPosition);

    FrameShares shares;
    int walkers = 0;
    for (auto _ : state) {
        const engine::ScopedPreferenceStore preferences;
        records.SaveInto();
        framework::StaticSlots::ResetAll();
        {
            engine::Engine engine;
            engine.Assets().SetRoot(SHOP_ASSETS_DIR);
            BenchStoreBoot::LoadTheStore(engine);
            for (int frame = 0; frame < kWarmUpFrames; ++frame) {
                engine.Step(kFrame);
            }
            walkers = static_cast<int>(engine::GameObject::FindObjectsOfType<Customer>().size());
            const FrameStepTimer timer(engine);
            const double start = ThreadSeconds();
            for (int frame = 0; frame < kMeasuredFrames; ++frame) {
                engine.Step(kFrame);
            }
            const double measured = ThreadSeconds() - start;
            state.SetIterationTime(measured);
            shares.Add(measured, timer, kMeasuredFrames);
        }
        framework::StaticSlots::ResetAll();
    }
    engine::LayerMask::ResetLayerNames();
    if (walkers < kCustomers) {
        state.SkipWithError("not every saved customer came back");
        return;
    }
    state.counters["walkers"] = walkers;
    shares.Report(state);
}
BENCHMARK(BM_FrameOfTheBusyStore)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
