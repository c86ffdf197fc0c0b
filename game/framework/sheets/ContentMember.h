#pragma once

#include <string_view>
#include <tuple>

#include "engine/serial/JsonMember.h"
#include "game/framework/sheets/ContentAttribute.h"

namespace BrasselSheets {

// One column of a row type: the member, its name, and how it meets the worksheet. A row declares its
// columns once and takes its JSON members from them, so the sheet import and the table asset agree:
//
//   struct ItemRow {
//       int ID = 0;
//       std::vector<int> Rates;
//       static constexpr auto kContent = std::tuple{
//           BrasselSheets::ContentMember{"ID", &ItemRow::ID},
//           BrasselSheets::ContentMember{"Rates", &ItemRow::Rates, {.Delimiter = ";"}}};
//       static constexpr auto kJsonMembers = BrasselSheets::JsonMembersOf(kContent);
//   };
template <class Record, class Value>
struct ContentMember {
    std::string_view name;
    Value Record::*pointer;
    ContentAttribute content{};

    constexpr std::string_view Column() const { return content.Alias.empty() ? name : content.Alias; }
};

template <class Record, class Value>
ContentMember(std::string_view, Value Record::*) -> ContentMember<Record, Value>;
template <class Record, class Value>
ContentMember(std::string_view, Value Record::*, ContentAttribute) -> ContentMember<Record, Value>;

template <class... Members>
constexpr auto JsonMembersOf(const std::tuple<Members...>& content) {
    return std::apply(
        [](const auto&... member) {
            return std::tuple{engine::JsonMember{member.name, member.pointer}...};
        },
        content);
}

}  // namespace BrasselSheets
