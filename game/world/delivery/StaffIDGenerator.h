#pragma once

#include <memory>
#include <vector>

#include "game/data/models/StaffModel.h"

// Ids of hired staff, over the live list of saved staff.
class StaffIDGenerator {
public:
    // Starts from the number of saved staff. The list must outlive the generator.
    explicit StaffIDGenerator(const std::vector<std::unique_ptr<StaffModel>>& shelfModels);

    // The next id above the last one handed out that no saved staff member holds.
    int GetID();
    // The last saved staff member's JsonID + 1, upward until free (0 upward with none saved).
    static int GenNextID(const std::vector<std::unique_ptr<StaffModel>>& shelfModels);

    int currentID = 0;

private:
    const std::vector<std::unique_ptr<StaffModel>>* shelfModels;
};
