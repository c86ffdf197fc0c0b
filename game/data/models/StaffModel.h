#pragma once

#include "engine/serial/JsonTypeRegistry.h"
#include "game/data/models/IModel.h"

// A hired staff member.
class StaffModel : public IModel {
public:
    // The closed set of staff kinds a saved staff list may name: AutoCashierModel.
    static const engine::JsonTypeRegistry<StaffModel>& Types();

protected:
    StaffModel() = default;
};
