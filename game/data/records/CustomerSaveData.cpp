#include "game/data/records/CustomerSaveData.h"

#include <utility>

#include "game/data/models/ModelsExtension.h"
#include "game/data/records/BaseObjectDataJson.h"

template class BaseObjectData<CustomerSaveData>;

void CustomerSaveData::Init() {
    prefString = "CustomerDataSave";
    BaseObjectData::Init();
}

void CustomerSaveData::SaveCustomerData(int customerJsonID, int characterID,
                                        const std::vector<int>& cartGoodsIDs, glm::vec3 position,
                                        glm::quat rotation, int state, int PathIndex, float travelDistance) {
    CustomerModel* customer = nullptr;
    CustomerModel added;
    const bool stored = ModelsExtension::TryGetValue(Customers, customerJsonID, customer);
    if (!stored) {
        customer = &added;
    }
    customer->ID = characterID;
    customer->GoodsID = cartGoodsIDs;
    customer->Position = position;
    customer->Rotation = rotation;
    customer->State = state;
    customer->PathIndex = PathIndex;
    customer->TravelDistance = travelDistance;
    if (!stored) {
        ModelsExtension::Add(Customers, customerJsonID, std::move(added));
    }
    Save();
}

bool CustomerSaveData::RemoveCustomerData(int customerJsonID) {
    if (!ModelsExtension::Remove(Customers, customerJsonID)) {
        return false;
    }
    Save();
    return true;
}
