#pragma once

#include <vector>

#include "game/data/models/ShelfModel.h"

// Ids of shelves placed out of their containers, over the live list of saved shelves.
class ShelfIdGenerator {
public:
    // Starts from the number of saved shelves. The list must outlive the generator.
    explicit ShelfIdGenerator(const std::vector<ShelfModel>& shelfModels);

    // The next id above the last one handed out that no saved shelf holds.
    int GetID();
    // The last saved shelf's JsonID + 1, upward until free. Expects a saved shelf (the first run saves
    // one); with none it logs an error and answers the lowest free id, 0.
    static int GenNextID(const std::vector<ShelfModel>& shelfModels);
    // The same over the running game's saved shelves; 0 without a save service.
    static int GenNextID();

    int currentID = 0;

private:
    const std::vector<ShelfModel>* shelfModels;
};
