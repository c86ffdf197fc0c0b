/*
 * Hands out customer ids through the shared free-id searches.
 */
#include "game/world/delivery/CustomerIDGenerator.h"

#include "game/world/delivery/FreeJsonID.h"

CustomerIDGenerator::CustomerIDGenerator(const std::vector<CustomerModel>& customerModels)
    : customerModels(&customerModels) {}

int CustomerIDGenerator::GetID() {
    // From 0 with ids 1 and 2 held this gives 3, and the next search starts at 4.
    currentID = FreeJsonID::After(*customerModels, currentID);
    return currentID;
}

int CustomerIDGenerator::GenNextID(const std::vector<CustomerModel>& customerModels) {
    return FreeJsonID::AfterLast(customerModels);
}
