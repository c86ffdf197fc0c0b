#pragma once

#include <string>

#include "game/framework/messages/Message.h"

// The callback of the string key "StartShipping": one delivery order per message, published by the
// order shop for every unit it sells.
class IOnStartNewShippingOrder : public virtual Fennick::Soft::Message::ICallback {
public:
    static inline const std::string StartShipping = "StartShipping";

    // productID: an Item row id for goods, a Shelf row id for a shelf; packPrice: the unit's price;
    // spawnType: the delivery kind's name (SpawnerFactory).
    virtual void OnStartShipProduct(int productID, float packPrice, int packQuantity,
                                    const std::string& spawnType) = 0;

    // Tells every subscriber, synchronously.
    static void Publish(int productID, float packPrice, int packQuantity, const std::string& spawnType) {
        Fennick::Soft::Message::Use<std::string>()
            .Event(StartShipping)
            .Execute<IOnStartNewShippingOrder>([&](IOnStartNewShippingOrder& subscriber) {
                subscriber.OnStartShipProduct(productID, packPrice, packQuantity, spawnType);
            });
    }
};
