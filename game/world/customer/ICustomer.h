#pragma once

// A shopper as the checkout sees it: its payment, the goods it carries, its transform and look.

#include "engine/core/Transform.h"
#include "game/world/interact/ISavableObject.h"

struct CharacterData;
class ICustomerCart;
class IPaymentMethod;

class ICustomer : public ISavableObject {
public:
    // The payment chosen at the counter; nullptr before one is chosen.
    virtual IPaymentMethod* GetPaymentMethod() const = 0;
    virtual void SetPaymentMethod(IPaymentMethod* method) = 0;
    // nullptr before the customer's model is loaded.
    virtual ICustomerCart* Cart() = 0;
    virtual engine::Transform& GetTransform() = 0;
    virtual const CharacterData* GetCharacterData() const = 0;
    virtual void SetCharacterData(const CharacterData& row) = 0;
};
