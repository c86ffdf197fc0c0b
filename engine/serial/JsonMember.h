#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

template <class Base>
class JsonTypeRegistry;

// A record declares what it stores, in order, base members first:
//
//   struct Shop {
//       int cash = 0;
//       static constexpr auto kJsonMembers = std::tuple{engine::JsonMember{"Cash", &Shop::cash}};
//   };
//   struct BigShop : Shop {
//       int floors = 1;
//       static constexpr auto kJsonMembers =
//           std::tuple_cat(Shop::kJsonMembers, std::tuple{engine::JsonMember{"Floors", &BigShop::floors}});
//   };
//
// This header is all a record's own header needs; reading and writing come with Json.h.
template <class Record, class Value>
struct JsonMember {
    std::string_view name;
    Value Record::*pointer;
};

// Spelled out for compilers without deduction for aggregates (clang 14).
template <class Record, class Value>
JsonMember(std::string_view, Value Record::*) -> JsonMember<Record, Value>;

// A list of polymorphic elements. Each element carries its type's registered name under typeKey and is
// built back through the closed registry that types() returns.
template <class Record, class Base>
struct JsonPolymorphicMember {
    std::string_view name;
    std::vector<std::unique_ptr<Base>> Record::*pointer;
    const JsonTypeRegistry<Base>& (*types)();
    std::string_view typeKey = "$type";
};

template <class Record, class Base>
JsonPolymorphicMember(std::string_view, std::vector<std::unique_ptr<Base>> Record::*,
                      const JsonTypeRegistry<Base>& (*)()) -> JsonPolymorphicMember<Record, Base>;
template <class Record, class Base>
JsonPolymorphicMember(std::string_view, std::vector<std::unique_ptr<Base>> Record::*,
                      const JsonTypeRegistry<Base>& (*)(), std::string_view)
    -> JsonPolymorphicMember<Record, Base>;

// Specialize for an enumeration whose stored number must lie within its values, e.g.
//   template <> struct engine::JsonEnumRange<Size> {
//       static constexpr Size first = Size::Small, last = Size::Large;
//   };
template <class T>
struct JsonEnumRange;

template <class T>
concept JsonRecord = requires {
    T::kJsonMembers;
};

}  // namespace engine
