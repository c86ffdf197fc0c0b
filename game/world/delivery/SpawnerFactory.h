#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "game/world/delivery/IShipperSpawner.h"

// The delivery kinds a shipping order may name, by the text the order shop stores with the order.
// The table is closed: stored text only ever picks one of its entries, never a class of its own.
class SpawnerFactory {
public:
    SpawnerFactory() = delete;

    // The texts the order shop writes for goods cartons and for shelves.
    static constexpr std::string_view ItemPackSpawner = "ItemPackSpawner";
    static constexpr std::string_view ShelfPackSpawner = "ShelfPackSpawner";

    struct Kind {
        std::string_view name;
        // Nullptr while that kind is not available in this build.
        std::unique_ptr<IShipperSpawner> (*create)() = nullptr;
    };

    // A new spawner of the named kind; nullptr, with an error, for text that names no kind of the
    // table or a kind without a spawner.
    static std::unique_ptr<IShipperSpawner> CreateShipperSpawner(std::string_view spawnerType);
    static std::unique_ptr<IShipperSpawner> CreateShipperSpawner(std::string_view spawnerType,
                                                                 std::span<const Kind> kinds);

    // The game's table: one entry per text above.
    static std::span<const Kind> Kinds();
};
