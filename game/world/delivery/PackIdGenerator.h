#pragma once

#include <memory>
#include <vector>

#include "game/data/models/ItemPackModel.h"

// Ids of new carton boxes, over the live list of saved cartons.
class PackIdGenerator {
public:
    // Starts from the largest pack table ID (not JsonID) among the saved cartons, 0 with none. The
    // list must outlive the generator.
    explicit PackIdGenerator(const std::vector<std::unique_ptr<ItemPackModel>>& normalPackModels);

    // The next id above the last one handed out that no saved carton holds; never the same twice.
    int GetID();
    // The last saved carton's JsonID + 1, upward until free (0 upward with none saved).
    static int GenNextID(const std::vector<std::unique_ptr<ItemPackModel>>& normalPackModels);

    int currentID = 0;

private:
    const std::vector<std::unique_ptr<ItemPackModel>>* normalPackModels;
};
