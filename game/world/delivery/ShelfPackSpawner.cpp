/*
 * Delivers a packed shelf: looks up its row, loads both templates, packs the container and records
 * it. Each step throws on failure, so a later step can rely on the earlier results and the caller
 * sees a faulted task.
 */
#include "game/world/delivery/ShelfPackSpawner.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/assets/Prefab.h"
#include "game/data/tables/Database.h"
#include "game/data/tables/Shelf.h"
#include "game/utility/assets/CatalogAssetsStaticLoader.h"
#include "game/world/delivery/FurnitureIDGenerator.h"
#include "game/world/furniture/ContainerRecord.h"
#include "game/world/furniture/ShelfShipContainer.h"

namespace {

// The path is taken by value because the coroutine still needs it for the error text after the
// load resumes.
engine::Task<std::shared_ptr<engine::Prefab>> Template(std::string path, int shelfID) {
    auto prefab = co_await CatalogAssetsStaticLoader::LoadAssetAsync<engine::Prefab>(path);
    if (!prefab) {
        throw std::runtime_error("ShelfPackSpawner: no template " + path + " for shelf " +
                                 std::to_string(shelfID));
    }
    co_return prefab;
}

}  // namespace

engine::Task<void> ShelfPackSpawner::SpawnContainer(int packID, glm::vec3 position, glm::quat rotation) {
    const Shelf* shelves = Database::Get<Shelf>();
    const ShelfData* found = shelves ? shelves->GetRowByID(packID) : nullptr;
    if (!found) {
        throw std::runtime_error("ShelfPackSpawner: no shelf row " + std::to_string(packID));
    }
    const ShelfData row = *found;
    // Both templates are loaded before packing, so a missing one faults the task with no container
    // made.
    const auto containerTemplate = co_await Template(row.ContainerPath, row.ID);
    const auto shelfTemplate = co_await Template(row.VisualPath, row.ID);
    // The furniture id is asked for only after the loads, and no co_await follows before Add, so
    // other deliveries on this thread cannot run in between.
    ShelfShipContainer* container = ShelfShipContainer::Pack(
        row, *containerTemplate, *shelfTemplate, position, rotation, FurnitureIDGenerator::GenNextID());
    if (!container) {
        throw std::runtime_error("ShelfPackSpawner: shelf " + std::to_string(row.ID) +
                                 " could not be packed");
    }
    ContainerRecord::Add(*container);
}
