// A frame of the busy store with four counters worked, headless, on the game's services: the full
// store of the store benchmarks with every expansion open and its 30 shelves in islands with ways to
// the front, three more counters east of the door along the front wall (each with a hired cashier
// behind it), and 60 customers shopping; the customers queue at the counters, lay their goods down
// and are packed and credited one after another. Reports the frame's work and the shares of
// navigation, physics and the rest, and how many customers paid while it was measured.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "bench/FrameStepTimer.h"
#include "bench/FullStoreBoot.h"
#include "engine/core/LayerMask.h"
#include "engine/math/MathUtil.h"
#include "engine/nav/NavMeshSource.h"
#include "game/content/CounterPrefab.h"
#include "game/content/Store1Layout.h"
#include "game/data/records/StatisticalSaveData.h"
#include "game/framework/services/Service.h"
#include "game/framework/statics/StaticSlots.h"
#include "game/utility/PoolUtility.h"
#include "game/world/checkout/CashierCounter.h"
#include "game/world/checkout/CheckoutZone.h"
#include "game/world/customer/Customer.h"
#include "game/world/shelf/CustomerPosition.h"
#include "game/world/staff/AutoCashier.h"
#include "game/world/staff/StaffManager.h"

namespace {

using namespace full_store;

constexpr int kCustomers = 60;
// Long enough for every queue to fill.
constexpr int kWarmUpFrames = 1800;
constexpr int kMeasuredFrames = 600;
// Counter 0 stands at x 12.5, east of it the door; the others along the front wall east of the
// door, their queues running back into the open front of the store.
constexpr float kExtraCounterX[] = {21.f, 25.f, 29.f};
constexpr int kCounters = 1 + static_cast<int>(std::size(kExtraCounterX));

// The store benchmarks' shelf rows leave gaps narrower than a walker between shelves: fine for
// shopping a row, but a queue at the front needs ways there. Here the 30 shelves stand in islands of
// two with 1.9 m ways between them: two rows of islands back to back (the north shelf of each pair
// faces the back wall), and a row along the back wall.
struct ShelfPlace {
    glm::vec3 position;
    float yaw;
};
ShelfPlace CheckoutShelf(int shelf) {
    const float columns[6] = {12.f, 14.f, 19.f, 21.f, 26.f, 28.f};
    const float x = columns[shelf % 6];
    if (shelf >= 24) {
        return {{x, 0.f, 15.2f}, 180.f};
    }
    const int pair = shelf / 12;
    const bool north = (shelf / 6) % 2 == 1;
    const float z = (pair == 0 ? 7.2f : 11.3f) + (north ? 1.f : 0.f);
    return {{x, 0.f, z}, north ? 0.f : 180.f};
}

// Three rows across the open front, one in each aisle between the shelf rows, and five in each of
// the two ways between the islands.
glm::vec3 CustomerPosition(int customer) {
    const float columns[10] = {11.f, 12.9f, 14.8f, 16.7f, 18.6f, 20.5f, 23.4f, 25.3f, 27.2f, 29.1f};
    const float rows[5] = {3.8f, 4.7f, 5.6f, 9.75f, 13.75f};
    if (customer < 50) {
        return {columns[customer % 10], 0.f, rows[customer / 10]};
    }
    const float ways[5] = {6.8f, 7.6f, 8.4f, 11.f, 11.8f};
    return {customer % 2 == 0 ? 16.5f : 23.5f, 0.f, ways[(customer - 50) / 2]};
}

// Another counter like counter 0, at x on the front wall. The counter's build takes its queue places
// from the scene's markers by name, so the ones taken before are renamed and fresh ones laid out.
CashierCounter* BuildCounterAt(int index, float x) {
    for (const auto& place : Store1Layout::Counter0Queue()) {
        if (engine::GameObject* taken = engine::GameObject::Find(place.name)) {
            taken->SetName(std::string(place.name) + "_taken" + std::to_string(index));
        }
        engine::GameObject::Create(std::string(place.name))
            ->GetTransform()
            .SetPositionAndRotation(place.position, engine::math::Euler({0.f, place.yaw, 0.f}));
    }
    CashierCounter* counter = CounterPrefab::Build();
    engine::GameObject& object = counter->GetGameObject();
    object.SetName("Counter" + std::to_string(index));
    const glm::vec3 offset{x - Store1Layout::Counter0.position.x, 0.f, 0.f};
    object.GetTransform().SetPosition(object.GetTransform().Position() + offset);
    // The queue places remember where they stood when they were made.
    for (const auto& place : counter->customerPositions) {
        place->ResetPosition();
    }
    // Agents keep off its footprint, as off counter 0's, and off the cashier's side behind it, which
    // the wall closes for counter 0: customers would take it as a way round the counters.
    Store1Layout::Box footprint = Store1Layout::CounterLongest;
    footprint.min.z = 0.f;
    auto* blocked = engine::GameObject::Create("CounterFootprint" + std::to_string(index));
    blocked->GetTransform().SetPosition(footprint.Center() + offset);
    auto* source = blocked->AddComponent<engine::NavMeshSource>();
    source->SetSize(footprint.Size());
    source->SetArea(engine::NavArea::NotWalkable);
    return counter;
}

// A hired cashier behind the counter for the whole run, spawned as the staff manager restores one.
bool HireAt(CashierCounter& counter) {
    StaffManager* manager = StaffManager::Current();
    if (!manager) {
        return false;
    }
    engine::Transform& stand = counter.StaffPosition();
    auto* cashier =
        PoolUtility::SpawnObject<AutoCashier>(manager->autoCashierPrefab, stand.Position(), stand.Rotation());
    if (!cashier) {
        return false;
    }
    const auto first = [](const std::vector<StaffManager::Path>& paths) {
        return paths.empty() ? nullptr : paths.front();
    };
    cashier->SetPath(first(manager->staffMoveInPath), first(manager->staffWorkPath),
                     first(manager->staffFinishWorkPath));
    if (const CashierSkinData* skin = StaffManager::SkinRow(0)) {
        cashier->SkinData = *skin;
    }
    if (const NPCData* npc = StaffManager::NpcRow(1)) {
        cashier->StatData = *npc;
    }
    cashier->Init();
    cashier->StartWorkAtCounter(counter);
    cashier->timeLeft = engine::TimeSpan::FromHours(AutoCashier::kContractHours);
    return true;
}

void BM_FrameOfTheBusyCheckout(benchmark::State& state) {
    const FullStoreRecords records;
    SaveDataService& saves = records.Records();
    OpenWithShoppers(saves, 10, kCustomers, CustomerPosition);
    for (int shelf = 0; shelf < kShelves; ++shelf) {
        const ShelfPlace place = CheckoutShelf(shelf);
        saves.ShelfSaveData->SaveShelfData(shelf, kShelfRow, kLevels, place.position,
                                           engine::math::Euler({0.f, place.yaw, 0.f}));
    }

    FrameShares shares;
    int walkers = 0;
    int paid = 0;
    int queued = 0;
    int worked = 0;
    for (auto _ : state) {
        const engine::ScopedPreferenceStore preferences;
        records.SaveInto();
        framework::StaticSlots::ResetAll();
        {
            engine::Engine engine;
            engine.Assets().SetRoot(SHOP_ASSETS_DIR);
            BenchStoreBoot::LoadTheStore(engine);
            engine.Step(kFrame);
            auto* zone = engine::GameObject::FindObjectOfType<CheckoutZone>();
            std::vector<CashierCounter*> counters;
            if (auto* first = engine::GameObject::Find("Counter0")) {
                counters.push_back(first->GetComponent<CashierCounter>());
            }
            for (std::size_t i = 0; zone && i < std::size(kExtraCounterX); ++i) {
                counters.push_back(BuildCounterAt(static_cast<int>(i) + 1, kExtraCounterX[i]));
                zone->CheckoutCounters.emplace_back(counters.back());
            }
            engine.Step(kFrame);
            bool hired = counters.size() == static_cast<std::size_t>(kCounters);
            for (CashierCounter* counter : counters) {
                hired = hired && counter && HireAt(*counter);
            }
            if (!hired) {
                state.SkipWithError("the four counters were not built and staffed");
                return;
            }
            for (int frame = 0; frame < kWarmUpFrames; ++frame) {
                engine.Step(kFrame);
            }
            walkers = static_cast<int>(engine::GameObject::FindObjectsOfType<Customer>().size());
            const auto served = [] {
                return Vantor::Dravo::Runtime::Service::Get<SaveDataService>()
                    ->StatisticalSaveData->TodayRevenueData()
                    .serveCustomer;
            };
            const int servedBefore = served();
            const FrameStepTimer timer(engine);
            const double start = ThreadSeconds();
            for (int frame = 0; frame < kMeasuredFrames; ++frame) {
                engine.Step(kFrame);
            }
            const double measured = ThreadSeconds() - start;
            paid += served() - servedBefore;
            queued = 0;
            worked = 0;
            for (CashierCounter* counter : counters) {
                queued += counter->CustomerNumber();
                worked += counter->State() == CheckoutCounterState::ActiveByStaff ? 1 : 0;
            }
            state.SetIterationTime(measured);
            shares.Add(measured, timer, kMeasuredFrames);
        }
        framework::StaticSlots::ResetAll();
    }
    engine::LayerMask::ResetLayerNames();
    if (paid == 0 || worked < kCounters) {
        state.SkipWithError("the counters did not take payments all through the run");
        return;
    }
    state.counters["walkers"] = walkers;
    state.counters["paid"] = paid;
    state.counters["queued"] = queued;
    shares.Report(state);
}
BENCHMARK(BM_FrameOfTheBusyCheckout)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
