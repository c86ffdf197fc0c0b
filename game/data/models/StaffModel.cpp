#include "game/data/models/StaffModel.h"

#include "engine/serial/Json.h"
#include "game/data/models/AutoCashierModel.h"

const engine::JsonTypeRegistry<StaffModel>& StaffModel::Types() {
    static const auto types = [] {
        engine::JsonTypeRegistry<StaffModel> registry;
        registry.Register<AutoCashierModel>("AutoCashierModel");
        return registry;
    }();
    return types;
}
