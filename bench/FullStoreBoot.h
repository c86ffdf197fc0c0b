#pragma once

// The full store of the store benchmarks: 30 shelves full of goods and 20 cartons saved through the
// game's save records, and the store scene loading on a fresh engine over them.

#include <time.h>

#include <glm/glm.hpp>

#include "bench/BenchStoreBoot.h"

#include "engine/core/GameObject.h"
#include "engine/math/MathUtil.h"
#include "engine/prefs/ScopedPreferenceStore.h"
#include "engine/runtime/Engine.h"
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"
#include "game/content/Store1Cartons.h"
#include "game/content/Store1Layout.h"
#include "game/data/SaveDataService.h"
#include "game/data/records/CustomerSaveData.h"
#include "game/data/records/GameClockSaveData.h"
#include "game/data/records/LicenseSaveData.h"
#include "game/world/carton/CartonBox.h"
#include "game/world/spawner/Spawner.h"

namespace full_store {

constexpr int kShelves = 30;
constexpr int kCartons = 20;
constexpr double kFrame = 1.0 / 60.0;
// The basic shelf: four levels of eight.
constexpr int kShelfRow = 0;
constexpr int kLevels = 4;
constexpr int kSlotsPerLevel = 8;

// Shelf 0 at the starting shelf's place, the others in rows across the interior, all facing the door.
inline glm::vec3 ShelfPosition(int shelf) {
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
inline glm::vec3 CartonPosition(int carton) {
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

    // The records before they are saved into a run's store, to add to them.
    SaveDataService& Records() const { return saves_; }

    void SaveInto() const {
        saves_.PlayerSaveData->Save();
        saves_.LicenseSaveData->Save();
        saves_.ShelfSaveData->Save();
        saves_.PackageSaveData->Save();
        saves_.CustomerSaveData->Save();
        saves_.GameClockSaveData->Save();
    }

private:
    mutable SaveDataService saves_;
};

// The records of a day at `hour` with the store open, every expansion bought and `customers`
// shoppers standing where `position` puts each, one item of theirs to buy: they are all inside at
// once when the store loads.
inline void OpenWithShoppers(SaveDataService& saves, int hour, int customers, glm::vec3 (*position)(int)) {
    constexpr int kExpansions = 3;
    constexpr int kShoppingItem = 1;
    constexpr int kCharacters = 6;
    constexpr int kWishes = 4;
    for (int expansion = 1; expansion <= kExpansions; ++expansion) {
        saves.LicenseSaveData->SaveExpandLicense(expansion);
    }
    saves.GameClockSaveData->SaveGameTime(
        engine::DateTime(engine::TimeSpan::TicksPerDay * 3 + engine::TimeSpan::TicksPerHour * hour));
    saves.GameClockSaveData->SetStoreOpenState(true);
    for (int customer = 0; customer < customers; ++customer) {
        saves.CustomerSaveData->SaveCustomerData(customer, customer % kCharacters, {}, position(customer),
                                                 glm::quat(1.f, 0.f, 0.f, 0.f), kShoppingItem,
                                                 customer % kWishes, 10.f);
    }
}

// Every saved shelf stands and every saved carton lies in the scene, filled.
inline bool Restored() {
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

inline double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace full_store
