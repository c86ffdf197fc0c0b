#include "game/data/models/ItemPackModel.h"

#include "engine/serial/Json.h"
#include "game/data/models/BlindBoxPackModel.h"
#include "game/data/models/NormalPackModel.h"

const engine::JsonTypeRegistry<ItemPackModel>& ItemPackModel::Types() {
    static const auto types = [] {
        engine::JsonTypeRegistry<ItemPackModel> registry;
        registry.Register<NormalPackModel>("NormalPackModel");
        registry.Register<BlindBoxPackModel>("BlindBoxPackModel");
        return registry;
    }();
    return types;
}
