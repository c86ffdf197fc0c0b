#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/ScopedPreferenceStore.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "engine/serial/Json.h"
#include "engine/text/DateTime.h"
#include "game/data/SaveDataService.h"
#include "game/data/models/ShelfPack.h"
#include "game/data/records/ShelfSaveData.h"

namespace {

// A busy store: 20 shelves of four levels with 8 goods each, 30 customers with full carts, a dozen
// cartons, a few boxed shelves and deliveries, the cashier, prices for 40 goods.
void FillBusyStore(SaveDataService& saves) {
    for (int shelf = 0; shelf < 20; ++shelf) {
        saves.ShelfSaveData->SaveShelfData(shelf, shelf % 5, 4, {shelf * 1.5f, 0.f, 3.25f},
                                           {0.f, 0.f, 0.7071f, 0.7071f});
        for (int level = 0; level < 4; ++level) {
            for (int slot = 0; slot < 8; ++slot) {
                saves.ShelfSaveData->AddGoodsToShelf(shelf, level, 7 + (shelf + slot) % 17);
            }
        }
    }
    for (int customer = 0; customer < 30; ++customer) {
        saves.CustomerSaveData->SaveCustomerData(customer, customer % 6, {3, 9, 12, 15},
                                                 {customer * 0.4f, 0.f, 6.5f}, {0.f, 0.9239f, 0.f, 0.3827f},
                                                 customer % 3, customer % 4, customer * 1.37f);
    }
    for (int carton = 0; carton < 12; ++carton) {
        saves.PackageSaveData->CreateNormalPackData(carton, {carton * 0.6f, 0.5f, -4.f}, 3 + carton,
                                                    carton % 4);
    }
    for (int pack = 0; pack < 3; ++pack) {
        auto shelfPack = std::make_unique<ShelfPack>();
        shelfPack->SetJsonID(pack);
        shelfPack->ID = pack + 1;
        saves.FurniturePackData->AddFurniturePack(std::move(shelfPack));
        saves.ShippingOrderData->AddShippingRecord(
            ShippingOrderRecord(pack + 4, engine::DateTime::Now(), 120.f, 1, "ItemPackSpawner"));
    }
    saves.StaffSaveData->AddStaff(1, 2);
    for (int item = 0; item < 40; ++item) {
        saves.ItemPriceData->SetItemPrice(item, 1.25f + item * 0.5f);
    }
    for (int license = 1; license < 12; ++license) {
        saves.LicenseSaveData->SaveLicense(license);
    }
    saves.PlayerSaveData->AddExp(4321);
    saves.StatisticalSaveData->AddTodayIncome(812.75f);
}

// The records in the order the service loads them.
const std::array<std::function<BaseObjectData<>&(SaveDataService&)>, 15> kRecords = {
    [](SaveDataService& s) -> BaseObjectData<>& { return *s.PlayerSaveData; },
    [](SaveDataService& s) -> BaseObjectData<>& { return *s.StoreDecorSaveData; },
    [](SaveDataService& s) -> BaseObjectData<>& { return *s.LicenseSaveData; },
    [](SaveDataService& s) -> BaseObjectData<>& { return *s.OtherSettingsData; },
    [](SaveDataService& s) -> BaseObjectData<>& { return *s.ItemPriceData; },
    [](SaveDataService& s) -> BaseObjectData<>& { return *s.CashierSaveData; },
    [](SaveDataService& s) -> BaseObjectData<>& { return *s.DecorSaveData; },
    [](SaveDataService& s) -> BaseObjectData<>& { return *s.PackageSaveData; },
    [](SaveDataService& s) -> BaseObjectData<>& { return *s.ShelfSaveData; },
    [](SaveDataService& s) -> BaseObjectData<>& { return *s.CustomerSaveData; },
    [](SaveDataService& s) -> BaseObjectData<>& { return *s.GameClockSaveData; },
    [](SaveDataService& s) -> BaseObjectData<>& { return *s.ShippingOrderData; },
    [](SaveDataService& s) -> BaseObjectData<>& { return *s.StaffSaveData; },
    [](SaveDataService& s) -> BaseObjectData<>& { return *s.StatisticalSaveData; },
    [](SaveDataService& s) -> BaseObjectData<>& { return *s.FurniturePackData; },
};

// A preferences file in a directory of its own for the benchmark's lifetime.
class BenchStore {
public:
    BenchStore() : directory_((std::filesystem::temp_directory_path() / "shop-bench-XXXXXX").string()) {
        if (!mkdtemp(directory_.data())) {
            directory_.clear();
            return;
        }
        scope_ = std::make_unique<engine::ScopedPreferenceStore>(
            engine::SqlitePreferenceStore::Open(directory_ + "/prefs.sqlite"));
    }
    ~BenchStore() {
        scope_.reset();
        if (!directory_.empty()) {
            std::filesystem::remove_all(directory_);
        }
    }
    bool Ok() const { return scope_ != nullptr; }

private:
    std::string directory_;
    std::unique_ptr<engine::ScopedPreferenceStore> scope_;
};

void SaveRecord(benchmark::State& state) {
    SaveDataService saves;
    saves.OnInitialize();
    FillBusyStore(saves);
    BaseObjectData<>& record = kRecords[static_cast<std::size_t>(state.range(0))](saves);
    for (auto _ : state) {
        record.Save();
    }
    state.SetLabel(record.PrefString() + ", " +
                   std::to_string(engine::PlayerPrefs::GetString(record.PrefString()).size()) + " bytes");
}

// One write-through save of each record, on the game's SQLite store.
void BM_SaveRecord_Sqlite(benchmark::State& state) {
    BenchStore store;
    if (!store.Ok()) {
        state.SkipWithError("mkdtemp failed");
        return;
    }
    SaveRecord(state);
}
BENCHMARK(BM_SaveRecord_Sqlite)->DenseRange(0, 14);

// The same without the file: the record's JSON text and the store's memory.
void BM_SaveRecord_Memory(benchmark::State& state) {
    engine::ScopedPreferenceStore scope(std::make_shared<engine::MemoryPreferenceStore>());
    SaveRecord(state);
}
BENCHMARK(BM_SaveRecord_Memory)->DenseRange(0, 14);

// Start-up: all fifteen records of the busy store created and loaded.
void BM_LoadAllRecords_Sqlite(benchmark::State& state) {
    BenchStore store;
    if (!store.Ok()) {
        state.SkipWithError("mkdtemp failed");
        return;
    }
    {
        SaveDataService saves;
        saves.OnInitialize();
        FillBusyStore(saves);
    }
    for (auto _ : state) {
        SaveDataService saves;
        saves.OnInitialize();
        benchmark::DoNotOptimize(saves.ShelfSaveData->ShelfData.data());
    }
}
BENCHMARK(BM_LoadAllRecords_Sqlite);

// 30 shelves of four levels, eight goods on each: about 9 KB of stored text.
void FillShelves(ShelfSaveData& shelves) {
    for (int shelf = 0; shelf < 30; ++shelf) {
        ShelfModel model(4);
        model.SetJsonID(shelf);
        model.ID = shelf % 5;
        model.Position = {shelf * 1.5f, 0.f, 3.25f};
        model.Rotation = {0.7071f, 0.f, 0.7071f, 0.f};
        for (auto& level : model.PartitionModels) {
            for (int slot = 0; slot < 8; ++slot) {
                level.GoodsID.push_back(7 + (shelf + slot) % 17);
            }
        }
        shelves.ShelfData.push_back(std::move(model));
    }
}

// The record's write-through, as every shelf change makes it.
void SaveShelves(benchmark::State& state) {
    ShelfSaveData shelves;
    shelves.Init();
    FillShelves(shelves);
    for (auto _ : state) {
        shelves.Save();
    }
    const std::size_t bytes = engine::PlayerPrefs::GetString(shelves.PrefString()).size();
    state.SetLabel(std::to_string(bytes) + " bytes");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

// The floor under it: the same document's tree, built once, only dumped and stored.
void DumpAndStoreShelves(benchmark::State& state) {
    ShelfSaveData shelves;
    shelves.Init();
    FillShelves(shelves);
    engine::Json tree;
    engine::JsonCodec<ShelfSaveData>::Write(tree, shelves);
    for (auto _ : state) {
        engine::PlayerPrefs::SetString(shelves.PrefString(), engine::detail::Dump(tree, -1));
    }
    const std::size_t bytes = engine::PlayerPrefs::GetString(shelves.PrefString()).size();
    state.SetLabel(std::to_string(bytes) + " bytes");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

void BM_ShelfRecordSave_Sqlite(benchmark::State& state) {
    BenchStore store;
    if (!store.Ok()) {
        state.SkipWithError("mkdtemp failed");
        return;
    }
    SaveShelves(state);
}
BENCHMARK(BM_ShelfRecordSave_Sqlite);

void BM_ShelfRecordDumpAndUpsert_Sqlite(benchmark::State& state) {
    BenchStore store;
    if (!store.Ok()) {
        state.SkipWithError("mkdtemp failed");
        return;
    }
    DumpAndStoreShelves(state);
}
BENCHMARK(BM_ShelfRecordDumpAndUpsert_Sqlite);

void BM_ShelfRecordSave_Memory(benchmark::State& state) {
    engine::ScopedPreferenceStore scope(std::make_shared<engine::MemoryPreferenceStore>());
    SaveShelves(state);
}
BENCHMARK(BM_ShelfRecordSave_Memory);

void BM_ShelfRecordDumpAndStore_Memory(benchmark::State& state) {
    engine::ScopedPreferenceStore scope(std::make_shared<engine::MemoryPreferenceStore>());
    DumpAndStoreShelves(state);
}
BENCHMARK(BM_ShelfRecordDumpAndStore_Memory);

}  // namespace
