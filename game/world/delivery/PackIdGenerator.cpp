/*
 * Numbers cartons from a starting point set by the saved packs, then upward through the shared
 * search.
 */
#include "game/world/delivery/PackIdGenerator.h"

#include <algorithm>

#include "game/world/delivery/FreeJsonID.h"

PackIdGenerator::PackIdGenerator(const std::vector<std::unique_ptr<ItemPackModel>>& normalPackModels)
    : normalPackModels(&normalPackModels) {
    // With saved table IDs 12 and 40 the search starts at 41; null entries are skipped.
    for (const auto& pack : normalPackModels) {
        if (pack) {
            currentID = std::max(currentID, pack->ID);
        }
    }
}

int PackIdGenerator::GetID() {
    currentID = FreeJsonID::After(*normalPackModels, currentID);
    return currentID;
}

int PackIdGenerator::GenNextID(const std::vector<std::unique_ptr<ItemPackModel>>& normalPackModels) {
    return FreeJsonID::AfterLast(normalPackModels);
}
