#include "game/data/models/FurniturePack.h"

#include "engine/serial/Json.h"
#include "game/data/models/DecorPack.h"
#include "game/data/models/ShelfPack.h"

const engine::JsonTypeRegistry<FurniturePack>& FurniturePack::Types() {
    static const auto types = [] {
        engine::JsonTypeRegistry<FurniturePack> registry;
        registry.Register<ShelfPack>("ShelfPack");
        registry.Register<DecorPack>("DecorPack");
        return registry;
    }();
    return types;
}
