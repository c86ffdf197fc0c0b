#pragma once

#include <tuple>
#include <vector>

#include "engine/serial/JsonMember.h"
#include "game/data/records/BaseObjectData.h"
#include "game/data/records/ItemPriceToSave.h"

// The sale prices the player set, under "PriceDataSave": at most one entry per goods item.
class ItemPriceData : public BaseObjectData<ItemPriceData> {
public:
    std::vector<ItemPriceToSave> ItemPrice;

    void Init() override;

    // Sets the price of the item's entry, adding the entry when there is none; saves.
    void SetItemPrice(int itemID, float price);
    // True and the price when the item has an entry; false and -1 otherwise.
    bool TryGetItemPrice(int itemID, float& price) const;
    bool ExistPrice(int itemID) const;
    // -1 when the item has no entry.
    float GetItemPrice(int itemID) const;

    static constexpr auto kJsonMembers =
        std::tuple{engine::JsonMember{"ItemPrice", &ItemPriceData::ItemPrice}};
};

extern template class BaseObjectData<ItemPriceData>;
