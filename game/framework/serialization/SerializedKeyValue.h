#pragma once

#include <tuple>

#include "engine/serial/JsonMember.h"

namespace Sarnel::Serialization {

// One pair of a stored dictionary; either part may be a holder (a std::unique_ptr<Entry<X>>).
template <class TKey, class TValue>
class SerializedKeyValue {
public:
    TKey Key{};
    TValue Value{};

    static constexpr auto kJsonMembers = std::tuple{engine::JsonMember{"Key", &SerializedKeyValue::Key},
                                                    engine::JsonMember{"Value", &SerializedKeyValue::Value}};
};

}  // namespace Sarnel::Serialization
