/*
 * Opens the building up as expansions are bought: walls are hidden by their place in the list, at
 * scene start from the saved expand level and later when a purchase is reported. The shared lookup
 * logs and yields null for an index outside the list or an unset entry, so its callers skip that
 * wall and go on with the next.
 */
#include "game/world/spawner/ShopHouseManager.h"

#include <string>

#include "engine/core/Log.h"
#include "game/data/SaveDataService.h"
#include "game/framework/services/Service.h"

void ShopHouseManager::Start() {
    const SaveDataService* saves = Vantor::Dravo::Runtime::Service::Get<SaveDataService>();
    if (!saves || !saves->LicenseSaveData) {
        engine::Log::Warning("ShopHouseManager: no licences to read; every expansion wall stands");
        return;
    }
    const int bought = saves->LicenseSaveData->GetExpandLevel();
    for (int i = 0; i < bought; ++i) {
        if (engine::GameObject* wall = Wall(i)) {
            wall->SetActive(false);
        }
    }
}

void ShopHouseManager::OnPaidExpandLicense(int licenseDataID) {
    // The id works as a count here: 2 hides walls 0 and 1. UnlockWall takes it as an index
    // instead, so 2 there hides wall 2.
    for (int i = 0; i < licenseDataID; ++i) {
        if (engine::GameObject* wall = Wall(i)) {
            wall->SetActive(false);
            OnDisableWallBlock(*wall);
        }
    }
}

void ShopHouseManager::OnPaidCounterLicense(int) {
    auto* counter = dynamic_cast<ICounterLevel*>(_cashierCounter.Get());
    if (!counter) {
        engine::Log::Warning("ShopHouseManager: no counter to level up");
        return;
    }
    counter->LevelUp();
}

void ShopHouseManager::UnlockWall(int licenseDataID) {
    if (licenseDataID < 0 || licenseDataID >= static_cast<int>(Walls.size())) {
        return;
    }
    if (const auto& wall = Walls[static_cast<std::size_t>(licenseDataID)]) {
        wall->SetActive(false);
    }
}

engine::GameObject* ShopHouseManager::Wall(int index) const {
    if (index < 0 || index >= static_cast<int>(Walls.size()) || !Walls[static_cast<std::size_t>(index)]) {
        engine::Log::Error("ShopHouseManager: no expansion wall " + std::to_string(index));
        return nullptr;
    }
    return Walls[static_cast<std::size_t>(index)].Get();
}
