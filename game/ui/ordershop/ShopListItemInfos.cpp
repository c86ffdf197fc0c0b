/*
 * Builds cart lines from shop cards: both From overloads copy id, name and price, start at one
 * unit and record the card's own type, so goods 7 and shelf 7 stay two lines.
 */
#include "game/ui/ordershop/ShopListItemInfos.h"

#include "game/world/delivery/SpawnerFactory.h"

CartListItemInfo CartListItemInfo::From(const ProductListItemInfo& card) {
    CartListItemInfo line;
    line.productId = card.productId;
    line.name = card.name;
    line.price = card.price;
    line.quantity = 1;
    line.spawnType = std::string(SpawnerFactory::ItemPackSpawner);
    line.itemType = typeid(ProductListItemInfo);
    return line;
}

CartListItemInfo CartListItemInfo::From(const Game::Scripts::LicenseListItemInfo& card) {
    CartListItemInfo line;
    line.productId = card.productId;
    line.name = card.name;
    line.price = card.price;
    line.quantity = 1;
    line.spawnType = std::string(SpawnerFactory::ShelfPackSpawner);
    line.itemType = typeid(Game::Scripts::LicenseListItemInfo);
    return line;
}

CartListItemInfo CartListItemInfo::Change(int change) const {
    CartListItemInfo record = *this;
    // Replaces the quantity instead of adding to it: Change(-1) on a line of 3 gives a record of
    // -1.
    record.quantity = change;
    return record;
}
