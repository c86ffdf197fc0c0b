#include "game/world/delivery/SpawnerFactory.h"

#include <string>

#include "engine/core/Log.h"

namespace {

// The spawners of goods cartons and shelf containers join their entries when they exist.
constexpr SpawnerFactory::Kind kKinds[] = {
    {SpawnerFactory::ItemPackSpawner, nullptr},
    {SpawnerFactory::ShelfPackSpawner, nullptr},
};

}  // namespace

std::span<const SpawnerFactory::Kind> SpawnerFactory::Kinds() {
    return kKinds;
}

std::unique_ptr<IShipperSpawner> SpawnerFactory::CreateShipperSpawner(std::string_view spawnerType) {
    return CreateShipperSpawner(spawnerType, Kinds());
}

std::unique_ptr<IShipperSpawner> SpawnerFactory::CreateShipperSpawner(std::string_view spawnerType,
                                                                      std::span<const Kind> kinds) {
    for (const Kind& kind : kinds) {
        if (kind.name != spawnerType) {
            continue;
        }
        if (!kind.create) {
            engine::Log::Error("SpawnerFactory: the delivery kind '" + std::string(spawnerType) +
                               "' has no spawner in this build");
            return nullptr;
        }
        return kind.create();
    }
    engine::Log::Error("SpawnerFactory: '" + std::string(spawnerType) + "' names no delivery kind");
    return nullptr;
}
