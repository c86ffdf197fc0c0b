#pragma once

// What the stocking road needs of the interface's price screens: once a carton is emptied, the
// player is asked to price the products that have no price yet. The interface's screens implement
// it; without one the request is only logged.

#include "engine/core/GameObject.h"

class IPriceTagScreens {
public:
    virtual ~IPriceTagScreens() = default;

    // The price screen of one product (an Item row ID).
    virtual void ShowPriceTag(int productID) = 0;
    // The price list of every shelved product.
    virtual void ShowAllPriceTag() = 0;

    // The price screens of the loaded scenes; nullptr when there are none.
    static IPriceTagScreens* Find() { return engine::GameObject::FindObjectOfType<IPriceTagScreens>(); }
};
