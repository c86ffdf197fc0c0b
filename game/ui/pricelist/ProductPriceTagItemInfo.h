#pragma once

// A row of the price list: one shelved product with its selling price and profit per unit.

#include <functional>
#include <string>

#include "game/utility/listview/Data.h"

class ProductPriceTagItemInfo : public Data {
public:
    int productId = 0;
    std::string icon;
    std::string name;
    // The saved price, or else the market price.
    float currentPrice = 0.f;
    // currentPrice minus the bought price.
    float profit = 0.f;
    bool selected = false;
    std::function<void(int productId)> OnSelectProduct;
};
