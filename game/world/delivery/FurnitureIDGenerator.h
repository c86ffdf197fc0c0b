#pragma once

#include <memory>
#include <vector>

#include "game/data/models/FurniturePack.h"

// Ids of the shipping containers of new furniture, over the live list of saved furniture packs.
class FurnitureIDGenerator {
public:
    // Starts from the largest shelf table ID among the saved packs, 0 with none. The list must
    // outlive the generator.
    explicit FurnitureIDGenerator(const std::vector<std::unique_ptr<FurniturePack>>& normalPackModels);

    // The next id above the last one handed out that no saved pack holds.
    int GetID();
    // The lowest id from 0 upward that no saved pack holds.
    static int GenNextID(const std::vector<std::unique_ptr<FurniturePack>>& normalPackModels);
    // The same over the running game's saved furniture; 0 without a save service.
    static int GenNextID();

    int currentID = 0;

private:
    const std::vector<std::unique_ptr<FurniturePack>>* normalPackModels;
};
