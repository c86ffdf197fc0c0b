#include "game/data/records/ShippingOrderData.h"

#include <algorithm>
#include <utility>

#include "game/data/records/BaseObjectDataJson.h"

template class BaseObjectData<ShippingOrderData>;

namespace {

auto FindRecord(std::vector<ShippingOrderRecord>& records, int recordID) {
    return std::find_if(records.begin(), records.end(), [recordID](const ShippingOrderRecord& record) {
        return record.idProduct == recordID;
    });
}

}  // namespace

void ShippingOrderData::Init() {
    prefString = "ShippingOrderData";
    BaseObjectData::Init();
}

void ShippingOrderData::AddShippingRecord(ShippingOrderRecord record) {
    shippingOrderRecords.push_back(std::move(record));
    Save();
}

void ShippingOrderData::SetAllRecords(std::vector<ShippingOrderRecord> records) {
    shippingOrderRecords = std::move(records);
    Save();
}

void ShippingOrderData::RemoveShippingRecord(int recordID) {
    const auto found = FindRecord(shippingOrderRecords, recordID);
    if (found != shippingOrderRecords.end()) {
        shippingOrderRecords.erase(found);
        Save();
    }
}

ShippingOrderRecord* ShippingOrderData::GetRecordByID(int recordID) {
    const auto found = FindRecord(shippingOrderRecords, recordID);
    return found == shippingOrderRecords.end() ? nullptr : &*found;
}
