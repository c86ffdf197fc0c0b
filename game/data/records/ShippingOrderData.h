#pragma once

#include <tuple>
#include <vector>

#include "engine/serial/JsonMember.h"
#include "game/data/records/BaseObjectData.h"
#include "game/data/records/ShippingOrderRecord.h"

// The deliveries on their way, under "ShippingOrderData", found by their product id.
class ShippingOrderData : public BaseObjectData<ShippingOrderData> {
public:
    std::vector<ShippingOrderRecord> shippingOrderRecords;

    void Init() override;

    std::vector<ShippingOrderRecord>& ShippingOrderRecords() { return shippingOrderRecords; }
    // Each of these saves.
    void AddShippingRecord(ShippingOrderRecord record);
    void SetAllRecords(std::vector<ShippingOrderRecord> records);
    // Drops the first record of the product; saves when there was one.
    void RemoveShippingRecord(int recordID);
    // The first record of the product; nullptr when there is none.
    ShippingOrderRecord* GetRecordByID(int recordID);

    static constexpr auto kJsonMembers =
        std::tuple{engine::JsonMember{"shippingOrderRecords", &ShippingOrderData::shippingOrderRecords}};
};

extern template class BaseObjectData<ShippingOrderData>;
