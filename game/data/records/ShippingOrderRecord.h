#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "engine/serial/JsonMember.h"
#include "engine/text/DateTime.h"

// A pending delivery: the ordered product, when its countdown starts (the stored form of a local
// date-time), the countdown in seconds, the name of the spawner kind that drops it, and its number of
// packs.
class ShippingOrderRecord {
public:
    int idProduct = 0;
    std::int64_t productStartShippingDate = 0;
    float shipTime = 0.f;
    std::string spawnerType;
    int productPackQuantity = 0;

    ShippingOrderRecord() = default;
    ShippingOrderRecord(int idProduct, engine::DateTime productStartShippingDate, float shipTime,
                        int productPackQuantity, std::string spawnerType);

    static constexpr auto kJsonMembers = std::tuple{
        engine::JsonMember{"idProduct", &ShippingOrderRecord::idProduct},
        engine::JsonMember{"productStartShippingDate", &ShippingOrderRecord::productStartShippingDate},
        engine::JsonMember{"shipTime", &ShippingOrderRecord::shipTime},
        engine::JsonMember{"spawnerType", &ShippingOrderRecord::spawnerType},
        engine::JsonMember{"productPackQuantity", &ShippingOrderRecord::productPackQuantity}};
};
