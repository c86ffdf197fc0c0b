#include "game/data/records/ShippingOrderRecord.h"

#include <utility>

ShippingOrderRecord::ShippingOrderRecord(int idProduct, engine::DateTime productStartShippingDate,
                                         float shipTime, int productPackQuantity, std::string spawnerType)
    : idProduct(idProduct),
      productStartShippingDate(productStartShippingDate.ToBinary()),
      shipTime(shipTime),
      spawnerType(std::move(spawnerType)),
      productPackQuantity(productPackQuantity) {}
