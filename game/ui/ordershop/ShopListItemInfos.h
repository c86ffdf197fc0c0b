#pragma once

// The rows of the order shop's lists: goods cards, furniture cards and cart lines.

#include <string>
#include <typeindex>

#include "game/utility/listview/Data.h"

// A goods card: one carton of an Item row.
class ProductListItemInfo : public Data {
public:
    int productId = 0;
    int licenseId = 0;
    std::string name;
    // One carton: the unit price times the goods in a pack.
    float price = 0.f;
    std::string icon;
};

namespace Game::Scripts {

// A furniture card: a Shelf row, or a coming-soon placeholder (productId Data::ComingSoonID).
class LicenseListItemInfo : public Data {
public:
    int productId = 0;
    std::string name;
    float price = 0.f;
    int requireLevel = 0;
    std::string icon;
};

}  // namespace Game::Scripts

// A cart line, or a change to one (quantity +1 or -1). A line is told by (productId, itemType): a
// goods row and a shelf row with the same id are two lines.
class CartListItemInfo : public Data {
public:
    int productId = 0;
    std::string name;
    float price = 0.f;
    int quantity = 0;
    std::string spawnType;
    std::type_index itemType = typeid(void);

    static CartListItemInfo From(const ProductListItemInfo& card);
    static CartListItemInfo From(const Game::Scripts::LicenseListItemInfo& card);
    // The same line, carrying `change` units.
    CartListItemInfo Change(int change) const;
};
