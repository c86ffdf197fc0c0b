#pragma once

#include <tuple>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/serial/JsonMember.h"
#include "game/data/models/CustomerModel.h"
#include "game/data/records/BaseObjectData.h"

// The customers inside the store, under "CustomerDataSave", each keyed by its customer's JsonID.
class CustomerSaveData : public BaseObjectData<CustomerSaveData> {
public:
    std::vector<CustomerModel> Customers;

    void Init() override;

    // Stores the customer as it is now: its character row, the goods item ids in its cart in cart
    // order, its pose, state (a CustomerState), path index and distance travelled; saves. A customer
    // already stored is updated in place, its cart included, so goods taken at later shelves survive a
    // restart as well.
    void SaveCustomerData(int customerJsonID, int characterID, const std::vector<int>& cartGoodsIDs,
                          glm::vec3 position, glm::quat rotation, int state, int PathIndex,
                          float travelDistance);
    // Drops the customer; saves when it was stored.
    bool RemoveCustomerData(int customerJsonID);

    static constexpr auto kJsonMembers =
        std::tuple{engine::JsonMember{"Customers", &CustomerSaveData::Customers}};
};

extern template class BaseObjectData<CustomerSaveData>;
