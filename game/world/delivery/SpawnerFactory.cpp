/*
 * Turns a stored delivery text into a new spawner by walking a fixed table of name and creator
 * pairs. The one-argument call hands the game's table to the two-argument one, which does the
 * lookup and also takes a table of the caller's own. Unknown text and an entry without a creator
 * both log an error and give nullptr, so callers must check the result.
 */
#include "game/world/delivery/SpawnerFactory.h"

#include <string>

#include "engine/core/Log.h"
#include "game/world/delivery/ItemPackSpawner.h"
#include "game/world/delivery/ShelfPackSpawner.h"

namespace {

// Gives each spawner class a plain function of the one signature Kind::create can hold, since
// make_unique<T> itself returns a unique_ptr<T>.
template <class T>
std::unique_ptr<IShipperSpawner> Make() {
    return std::make_unique<T>();
}

constexpr SpawnerFactory::Kind kKinds[] = {
    {SpawnerFactory::ItemPackSpawner, &Make<::ItemPackSpawner>},
    {SpawnerFactory::ShelfPackSpawner, &Make<::ShelfPackSpawner>},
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
        // Tested before the call, since calling through a null function pointer is undefined.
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
