/*
 * Numbers furniture containers in two ways: an instance counts upward from its last answer, while
 * the static calls search afresh and remember nothing.
 */
#include "game/world/delivery/FurnitureIDGenerator.h"

#include <algorithm>

#include "game/world/delivery/FreeJsonID.h"
#include "game/world/delivery/SavedLists.h"

FurnitureIDGenerator::FurnitureIDGenerator(
    const std::vector<std::unique_ptr<FurniturePack>>& normalPackModels)
    : normalPackModels(&normalPackModels) {
    // Table IDs only set the starting point; GetID still skips the ids in use.
    for (const auto& pack : normalPackModels) {
        if (pack) {
            currentID = std::max(currentID, pack->ID);
        }
    }
}

int FurnitureIDGenerator::GetID() {
    currentID = FreeJsonID::After(*normalPackModels, currentID);
    return currentID;
}

int FurnitureIDGenerator::GenNextID(const std::vector<std::unique_ptr<FurniturePack>>& normalPackModels) {
    // Fills gaps: with 0, 1 and 3 held, it answers 2.
    return FreeJsonID::After(normalPackModels, -1);
}

int FurnitureIDGenerator::GenNextID() {
    const auto* saves = SavedLists::Saves("FurnitureIDGenerator");
    return saves ? GenNextID(saves->FurniturePackData->FurniturePacks) : 0;
}
