#pragma once

#include <vector>

#include "game/data/models/CustomerModel.h"

// Ids of the customers a scene spawns, over the live list of saved customers: a customer saved after
// the generator was made is still never given the same id.
class CustomerIDGenerator {
public:
    // The list must outlive the generator.
    explicit CustomerIDGenerator(const std::vector<CustomerModel>& customerModels);

    // The next id above the last one handed out that no saved customer holds; never the same twice.
    int GetID();
    // The last saved customer's JsonID + 1, upward until free (0 upward with none saved).
    static int GenNextID(const std::vector<CustomerModel>& customerModels);

    int currentID = 0;

private:
    const std::vector<CustomerModel>* customerModels;
};
