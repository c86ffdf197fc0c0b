#pragma once

// A shopper with no cart, record or payment of its own that carries goods models and lays them on a
// counter: it stands in for a customer wherever only the counter's side of a checkout is wanted.

#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "game/world/customer/ICustomer.h"

class ICheckoutCounter;
class IGoods;

class CounterShopper final : public engine::Component, public ICustomer {
public:
    IPaymentMethod* GetPaymentMethod() const override { return nullptr; }
    void SetPaymentMethod(IPaymentMethod*) override {}
    ICustomerCart* Cart() override { return nullptr; }
    engine::Transform& GetTransform() override { return Component::GetTransform(); }
    const CharacterData* GetCharacterData() const override { return nullptr; }
    void SetCharacterData(const CharacterData&) override {}
    // No save record: a sale to this shopper drops none.
    int JsonID() const override { return -1; }
    void SetJsonID(int) override {}
    void Load(const IModel&) override {}

    // One goods model per item id, carried in the hands at shelf size; an id with no item row or
    // model is logged and skipped.
    void Carry(const std::vector<int>& itemIDs);
    // Lays every carried item on the counter, one after another.
    engine::Task<void> LayDown(ICheckoutCounter& counter);

    std::vector<IGoods*> goods;
};
