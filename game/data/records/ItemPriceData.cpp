#include "game/data/records/ItemPriceData.h"

#include <algorithm>

#include "game/data/records/BaseObjectDataJson.h"

template class BaseObjectData<ItemPriceData>;

namespace {

// The first entry of the item, as each item has at most one.
template <class List>
auto* FindEntry(List& list, int itemID) {
    const auto found = std::find_if(
        list.begin(), list.end(), [itemID](const ItemPriceToSave& entry) { return entry.itemID == itemID; });
    return found == list.end() ? nullptr : &*found;
}

}  // namespace

void ItemPriceData::Init() {
    prefString = "PriceDataSave";
    BaseObjectData::Init();
}

void ItemPriceData::SetItemPrice(int itemID, float price) {
    if (ItemPriceToSave* entry = FindEntry(ItemPrice, itemID)) {
        entry->price = price;
    } else {
        ItemPrice.push_back(ItemPriceToSave{itemID, price});
    }
    Save();
}

bool ItemPriceData::TryGetItemPrice(int itemID, float& price) const {
    const ItemPriceToSave* entry = FindEntry(ItemPrice, itemID);
    price = entry ? entry->price : -1.f;
    return entry != nullptr;
}

bool ItemPriceData::ExistPrice(int itemID) const {
    return FindEntry(ItemPrice, itemID) != nullptr;
}

float ItemPriceData::GetItemPrice(int itemID) const {
    float price = -1.f;
    TryGetItemPrice(itemID, price);
    return price;
}
