/*
 * Numbers staff over the saved list: an instance searches on from its stored currentID, while the
 * static call keeps no state between calls.
 */
#include "game/world/delivery/StaffIDGenerator.h"

#include "game/world/delivery/FreeJsonID.h"

StaffIDGenerator::StaffIDGenerator(const std::vector<std::unique_ptr<StaffModel>>& shelfModels)
    : currentID(static_cast<int>(shelfModels.size())), shelfModels(&shelfModels) {}

int StaffIDGenerator::GetID() {
    // Stored back so that the next call moves past this id even if its owner is not in the list
    // yet.
    currentID = FreeJsonID::After(*shelfModels, currentID);
    return currentID;
}

int StaffIDGenerator::GenNextID(const std::vector<std::unique_ptr<StaffModel>>& shelfModels) {
    return FreeJsonID::AfterLast(shelfModels);
}
