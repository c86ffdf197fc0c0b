#pragma once

#include <string>

#include "game/framework/messages/Message.h"
#include "game/ui/ordershop/ShopListItemInfos.h"

// The callback of the string key "OnSelectProduct": a card or a cart button adds (or, with a
// negative quantity, removes) units of a line in the open order shop.
class IOnSelectProduct : public virtual Fennick::Soft::Message::ICallback {
public:
    static inline const std::string OnSelectProductEvent = "OnSelectProduct";

    virtual void OnSelectProduct(const CartListItemInfo& itemData) = 0;

    static void Publish(const CartListItemInfo& itemData) {
        Fennick::Soft::Message::Use<std::string>()
            .Event(OnSelectProductEvent)
            .Execute<IOnSelectProduct>(
                [&](IOnSelectProduct& subscriber) { subscriber.OnSelectProduct(itemData); });
    }
};
