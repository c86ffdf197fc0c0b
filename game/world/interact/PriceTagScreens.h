#pragma once

#include <string>

#include "engine/core/Log.h"
#include "game/framework/statics/StaticSlot.h"

// The price screens the store opens, answered by the interface the game installs at start-up: the
// stocking road asks for a price when a carton leaves its products unpriced.
class PriceTagScreens {
public:
    PriceTagScreens() = delete;

    // Opens the price screen of one product; false when it cannot.
    static constinit inline framework::StaticSlot<bool (*)(int idProduct)> priceTag;
    // Opens the price list of every shelved product; false when it cannot.
    static constinit inline framework::StaticSlot<bool (*)()> allPriceTag;

    // False, with the reason logged, while no interface answers or the product cannot be priced.
    static bool ShowPriceTag(int idProduct) {
        if (bool (*show)(int) = priceTag.Get()) {
            return show(idProduct);
        }
        engine::Log::Warning("PriceTagScreens: no price screen to open for product " +
                             std::to_string(idProduct));
        return false;
    }

    // False, with the reason logged, while no interface answers.
    static bool ShowAllPriceTag() {
        if (bool (*show)() = allPriceTag.Get()) {
            return show();
        }
        engine::Log::Warning("PriceTagScreens: no price list to open");
        return false;
    }
};
