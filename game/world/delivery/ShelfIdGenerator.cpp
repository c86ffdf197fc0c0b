/*
 * Numbers shelves either by counting on from an instance's start or by a fresh search from the
 * last saved shelf.
 */
#include "game/world/delivery/ShelfIdGenerator.h"

#include "engine/core/Log.h"
#include "game/world/delivery/FreeJsonID.h"
#include "game/world/delivery/SavedLists.h"

// With 3 shelves saved, the first GetID tries 4.
ShelfIdGenerator::ShelfIdGenerator(const std::vector<ShelfModel>& shelfModels)
    : currentID(static_cast<int>(shelfModels.size())), shelfModels(&shelfModels) {}

int ShelfIdGenerator::GetID() {
    currentID = FreeJsonID::After(*shelfModels, currentID);
    return currentID;
}

int ShelfIdGenerator::GenNextID(const std::vector<ShelfModel>& shelfModels) {
    // The error does not stop the call: AfterLast handles the empty list itself.
    if (shelfModels.empty()) {
        engine::Log::Error("ShelfIdGenerator: no shelf is saved; the new shelf takes id 0");
    }
    return FreeJsonID::AfterLast(shelfModels);
}

int ShelfIdGenerator::GenNextID() {
    const auto* saves = SavedLists::Saves("ShelfIdGenerator");
    return saves ? GenNextID(saves->ShelfSaveData->ShelfData) : 0;
}
