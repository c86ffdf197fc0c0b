#pragma once

#include <optional>
#include <string_view>
#include <type_traits>

#include "engine/core/AsciiText.h"

namespace engine {

// Names for the members of an enumeration. An enumeration lists them by declaring, beside itself,
//   constexpr auto EnumMembers(Kind) {
//       return std::array{engine::EnumMember<Kind>{"First", Kind::First}, ...};
//   }
// which is found through the enumeration's namespace.
template <class E>
struct EnumMember {
    std::string_view name;
    E value;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    EnumMembers(E{});
};

// The name of the first member with that value; empty when none has it.
template <NamedEnum E>
constexpr std::string_view EnumName(E value) {
    for (const auto& member : EnumMembers(E{})) {
        if (member.value == value) {
            return member.name;
        }
    }
    return {};
}

template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name, bool ignoreCase = false) {
    const auto same = [ignoreCase](char a, char b) {
        return ignoreCase ? std::tolower(static_cast<unsigned char>(a)) ==
                                std::tolower(static_cast<unsigned char>(b))
                          : a == b;
    };
    for (const auto& member : EnumMembers(E{})) {
        if (member.name.size() == name.size() &&
            std::equal(name.begin(), name.end(), member.name.begin(), same)) {
            return member.value;
        }
    }
    return std::nullopt;
}

}  // namespace engine
